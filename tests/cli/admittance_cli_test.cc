// SPDX-License-Identifier: GPL-3.0-or-later
// tomvela-cli --admittance: the shared solar cell's C-f files as a report and
// as JSON, a chosen temperature range, and its C-V series read against them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "run_tool.h"

namespace tomvela::cli {
namespace {

const std::string kData = TOMVELA_TEST_DATA "/measured/";

std::vector<std::string> Files(const char* stem, std::initializer_list<int> kelvins) {
  std::vector<std::string> files;
  for (const int t : kelvins) files.push_back(kData + stem + std::to_string(t) + "K.txt");
  return files;
}

std::vector<std::string> CfFiles() {
  return Files("cigs-cf-", {123, 143, 163, 183, 213, 243, 273, 303});
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(AdmittanceCli, SharedCfFilesGiveThreeUsableTemperaturesAndTheirLine) {
  std::vector<std::string> arguments = {"--admittance"};
  const std::vector<std::string> cf = CfFiles();
  arguments.insert(arguments.end(), cf.begin(), cf.end());
  arguments.insert(arguments.end(), {"--rs", "auto", "--json", "-"});
  const Cli r = RunTool(arguments);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\"admittance\":{\"rs\":\"auto\",\"temperatures\":[{", 0), 0u) << r.out;
  EXPECT_EQ(Count(r.out, "\"usable\":true"), 3u);
  EXPECT_EQ(Count(r.out, "\"reason\":\"merges_with_rolloff\""), 5u);
  EXPECT_NE(r.out.find("\"temperatures_K\":[122.99"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"defect_spectrum\":null"), std::string::npos);
  for (const char* code : {"rs_upper_bound", "temperature_left_out"}) {
    EXPECT_NE(r.out.find(std::string("\"code\":\"") + code + "\""), std::string::npos) << code;
  }

  // The text report, in English; --temperatures leaves 123 K out.
  arguments.resize(arguments.size() - 2);
  arguments.insert(arguments.end(), {"--temperatures", "130:170", "--lang", "en"});
  const Cli text = RunTool(arguments);
  ASSERT_EQ(text.status, 0) << text.err;
  for (const char* part : {"Admittance spectroscopy:\n", "  123 K: Rs ", "outside_temperatures\n",
                           "  183.1 K: Rs ", "merges_with_rolloff\n", "  Ea: ", " K\n",
                           "T 143.1, 163.1 K\n", "Warning: Only 2 temperatures"}) {
    EXPECT_NE(text.out.find(part), std::string::npos) << part << "\n" << text.out;
  }
}

TEST(AdmittanceCli, JsonToAFileLeavesTheTextOnStandardOutputAndCfIsNoCvFile) {
  const std::string json = ::testing::TempDir() + "admittance.json";
  const std::vector<std::string> cf = CfFiles();
  const Cli r = RunTool({"--admittance", cf[0], cf[1], cf[2], "--json", json, "--lang", "en"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("Admittance spectroscopy:\n", 0), 0u) << r.out;
  std::ifstream in(json);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written.rfind("{\"admittance\":{", 0), 0u) << written;

  // A measured file after --json by a slip is refused, never overwritten.
  const Cli slip = RunTool({"--analyze", cf[0], "--json", cf[1], "--lang", "en"});
  EXPECT_EQ(slip.status, 2);
  EXPECT_NE(slip.err.find("must end in .json"), std::string::npos) << slip.err;

  const Cli cv = RunTool({"--analyze", cf[0], "--eps", "10", "--lang", "en"});
  EXPECT_EQ(cv.status, 1);
  EXPECT_NE(cv.err.find("cannot be analysed as C-V"), std::string::npos) << cv.err;
}

TEST(AdmittanceCli, CvSeriesOfTheSameCellSaysWhenNIsNotTheDoping) {
  std::vector<std::string> arguments = {"--analyze"};
  const std::vector<std::string> cv = Files("cigs-", {153, 183, 213, 243, 273, 303});
  arguments.insert(arguments.end(), cv.begin(), cv.end());
  arguments.insert(arguments.end(), {"--eps", "10", "--series", "temperature", "--json"});
  const Cli plain = RunTool(arguments);
  ASSERT_EQ(plain.status, 0) << plain.err;
  const std::string series = plain.out.substr(plain.out.find("\"series\":"));
  EXPECT_NE(series.find("\"code\":\"n_moves_with_t\""), std::string::npos) << series;
  // Every row's Vbi is extrapolated: no line, and a warning that says so.
  EXPECT_NE(series.find("\"vbi_0K_V\":null"), std::string::npos);
  EXPECT_NE(series.find("\"code\":\"vbi_line_all_extrapolated\""), std::string::npos) << series;

  // --vbi-line all fits the flagged rows, and says it did.
  arguments.insert(arguments.end(), {"--vbi-line", "all"});
  const Cli all = RunTool(arguments);
  ASSERT_EQ(all.status, 0) << all.err;
  EXPECT_NE(all.out.find("\"vbi_line_over_extrapolated\":true"), std::string::npos);
  EXPECT_NE(all.out.find("\"code\":\"vbi_line_over_extrapolated\""), std::string::npos);

  // With the C-f files: the admittance section follows, and rows measured
  // above the inflection at their temperature are flagged.
  arguments.push_back("--admittance");
  const std::vector<std::string> cf = CfFiles();
  arguments.insert(arguments.end(), cf.begin(), cf.end());
  arguments.insert(arguments.end(), {"--rs", "auto"});
  const Cli both = RunTool(arguments);
  ASSERT_EQ(both.status, 0) << both.err;
  EXPECT_NE(both.out.find(",\"admittance\":{"), std::string::npos);
  EXPECT_EQ(both.out.back(), '\n');
  // f0 at 153 K, between 64 kHz (143 K) and 0.2 MHz (163 K) in ln(f0/T²)
  // against 1/T, is about 0.12 MHz: above the 100 kHz of the coldest row, so
  // no row is flagged (MarkAboveInflection's own test flags one).
  EXPECT_EQ(Count(both.out, "above_inflection"), 0u);
}

}  // namespace
}  // namespace tomvela::cli
