// SPDX-License-Identifier: GPL-3.0-or-later
// tomvela-cli --analyze --series: the "series" object of the JSON and the
// series section of the text, on synthetic series and the shared solar cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../core/ordinary_least_squares.h"
#include "../core/series_files.h"
#include "../core/temp_dir.h"
#include "cli/cli_run.h"
#include "run_tool.h"

namespace tomvela::cli {
namespace {

using analysis::testing::Junction;
using analysis::testing::WriteSeriesFile;
using testing::TempDir;

// The JSON from its "series" key on; "" when there is none.
std::string SeriesPart(const std::string& json) {
  const std::size_t at = json.find("\"series\":");
  return at == std::string::npos ? "" : json.substr(at);
}

// Every number after "key": in text, in order; NaN for null.
std::vector<double> Values(const std::string& text, const std::string& key) {
  std::vector<double> values;
  const std::string quoted = "\"" + key + "\":";
  for (std::size_t at = text.find(quoted); at != std::string::npos;
       at = text.find(quoted, at + 1)) {
    const char* start = text.c_str() + at + quoted.size();
    values.push_back(std::string_view(start, 4) == "null" ? NAN : std::strtod(start, nullptr));
  }
  return values;
}

TEST(SeriesCli, JsonSeriesRowsAreTheFitsInTemperatureOrderWithTheirLine) {
  TempDir dir;
  const double kelvin[] = {300, 200, 350, 250};  // as given; Vbi = 1.1 V - 2 mV/K T, roughly
  const double vbi[] = {0.503, 0.696, 0.402, 0.598};
  std::vector<std::string> arguments = {"--analyze"};
  for (int i = 0; i < 4; ++i) {
    arguments.push_back(WriteSeriesFile(dir, std::to_string(i) + ".txt",
                                        Junction{.vbi = vbi[i], .temperature_k = kelvin[i]}));
  }
  arguments.insert(arguments.end(), {"--eps", "11.7", "--area", "0.1", "--json"});
  const Cli plain = RunTool(arguments);
  arguments.insert(arguments.end(), {"--series", "temperature"});
  const Cli r = RunTool(arguments);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(SeriesPart(plain.out), "") << "no series without --series";
  // The files' part is as it was; the series follows it.
  EXPECT_EQ(r.out.substr(0, r.out.find(",\"series\":")), plain.out.substr(0, plain.out.size() - 2));

  const std::string series = SeriesPart(r.out);
  std::size_t at = 0;
  for (const char* key :
       {"\"series\":{\"by\":\"temperature_K\",\"rows\":[{\"file\":", "\"sweep\":1,",
        "\"temperature_K\":200,", "\"frequency_Hz\":null,",
        "\"nd_cm3\":", "\"nd_sigma_cm3\":", "\"vbi_V\":", "\"vbi_sigma_V\":", "\"warnings\":[]}",
        "\"vbi_slope_V_per_K\":", "\"vbi_0K_V\":", "\"warnings\":[],",
        "\"vbi_slope_sigma_V_per_K\":", "\"vbi_0K_sigma_V\":", "\"vbi_fit_rows\":4,",
        "\"vbi_line_over_extrapolated\":false}}\n"}) {
    at = series.find(key, at);
    ASSERT_NE(at, std::string::npos) << key << " in " << series;
  }
  // Each row repeats its file's fit; the files come first in the JSON, as given.
  const std::vector<double> file_vbi =
      Values(r.out.substr(0, r.out.size() - series.size()), "vbi_V");
  const std::vector<double> file_nd =
      Values(r.out.substr(0, r.out.size() - series.size()), "nd_cm3");
  const std::vector<double> rows_t = Values(series, "temperature_K");
  const std::vector<double> rows_vbi = Values(series, "vbi_V");
  const std::vector<double> rows_nd = Values(series, "nd_cm3");
  ASSERT_EQ(file_vbi.size(), 4u);
  ASSERT_EQ(rows_vbi.size(), 4u);
  const int given_index_of_row[] = {1, 3, 0, 2};  // 200, 250, 300, 350 K
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(rows_t[static_cast<std::size_t>(k)], kelvin[given_index_of_row[k]]);
    EXPECT_EQ(rows_vbi[static_cast<std::size_t>(k)],
              file_vbi[static_cast<std::size_t>(given_index_of_row[k])]);
    EXPECT_EQ(rows_nd[static_cast<std::size_t>(k)],
              file_nd[static_cast<std::size_t>(given_index_of_row[k])]);
  }
  const analysis::testing::Ols line = analysis::testing::OrdinaryLeastSquares(rows_t, rows_vbi);
  const double slope = line.slope, intercept = line.intercept;
  EXPECT_NEAR(Values(series, "vbi_slope_V_per_K").at(0), slope, 1e-12);
  EXPECT_NEAR(Values(series, "vbi_0K_V").at(0), intercept, 1e-9);
  EXPECT_NEAR(slope, -0.002, 1e-4);
}

TEST(SeriesCli, SharedSolarCellAtTwoTemperaturesHasRowsButNoLine) {
  const std::string data = TOMVELA_TEST_DATA "/measured/";
  const Cli r = RunTool({"--analyze", data + "cigs-303K.txt", data + "cigs-213K.txt", "--eps", "10",
                         "--series", "temperature", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string series = SeriesPart(r.out);
  const std::string files = r.out.substr(0, r.out.size() - series.size());
  EXPECT_EQ(Values(series, "temperature_K"), (std::vector<double>{213, 303}));
  EXPECT_EQ(Values(series, "frequency_Hz"), (std::vector<double>{1e5, 1e5}));
  const std::vector<double> file_vbi = Values(files, "vbi_V"), rows_vbi = Values(series, "vbi_V");
  ASSERT_EQ(file_vbi.size(), 2u);
  EXPECT_EQ(rows_vbi, (std::vector<double>{file_vbi[1], file_vbi[0]}));
  EXPECT_TRUE(std::isnan(Values(series, "vbi_slope_V_per_K").at(0)));
  EXPECT_TRUE(std::isnan(Values(series, "vbi_0K_V").at(0)));
}

// The text report: the dispersion named in English with both frequencies, and
// a file without a frequency named and left out.
TEST(SeriesCli, TextSectionNamesDispersionAndTheFileLeftOut) {
  TempDir dir;
  const double hertz[] = {1e3, 1e4, 1e5};
  const double density[] = {1.00e16, 1.15e16, 1.30e16};
  std::vector<std::string> arguments = {"--lang", "en", "--analyze"};
  for (int i = 0; i < 3; ++i) {
    arguments.push_back(WriteSeriesFile(dir, std::to_string(i) + ".txt",
                                        Junction{.nd_cm3 = density[i], .temperature_k = 300}, true,
                                        hertz[i]));
  }
  const std::string no_frequency =
      WriteSeriesFile(dir, "plain.txt", Junction{.temperature_k = 300});
  arguments.insert(arguments.end(),
                   {no_frequency, "--eps", "11.7", "--area", "0.1", "--series", "frequency"});
  const Cli r = RunTool(arguments);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string section = r.out.substr(r.out.find("Frequency series:\n"));
  for (const std::string& line :
       {"  " + arguments[3] + " sweep 1: T 300 K, f 1 kHz, N 1",
        "  " + arguments[5] + " sweep 1: T 300 K, f 100 kHz, N 1.3",
        "  Warning: File " + no_frequency + " gives no frequency and is left out of the series\n",
        std::string("  Warning: N differs by 30 % between 1 kHz and 100 kHz\n")}) {
    EXPECT_NE(section.find(line), std::string::npos) << line << "\n" << section;
  }
  EXPECT_EQ(section.find(no_frequency + " sweep"), std::string::npos);
  EXPECT_EQ(section.find("dVbi/dT"), std::string::npos) << "no Vbi line by frequency";
}

// One measurement named again (spelt otherwise, through a link) is one row,
// not a second point that would narrow the line's σ; a note says so.
TEST(SeriesCli, AFileNamedTwiceIsOneRow) {
  TempDir dir;
  const double kelvin[] = {200, 300, 400}, vbi[] = {0.70, 0.49, 0.31};
  std::vector<std::string> paths;
  for (int i = 0; i < 3; ++i) {
    paths.push_back(WriteSeriesFile(dir, std::to_string(int(kelvin[i])) + ".txt",
                                    Junction{.vbi = vbi[i], .temperature_k = kelvin[i]}));
  }
  std::filesystem::create_symlink(paths[1], dir.File("link.txt"));
  const std::string respelt = dir.path().string() + "/./200.txt";
  const Cli r =
      RunTool({"--lang", "en", "--analyze", paths[0], respelt, paths[1], dir.File("link.txt"),
               paths[2], "--eps", "11.7", "--area", "0.1", "--series", "temperature", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string series = SeriesPart(r.out);
  EXPECT_EQ(Values(series, "temperature_K"), (std::vector<double>{200, 300, 400}));
  EXPECT_EQ(Values(series, "vbi_fit_rows"), (std::vector<double>{3}));
  EXPECT_EQ(r.err, respelt + " is the same file as " + paths[0] + " and is analysed once\n" +
                       dir.File("link.txt") + " is the same file as " + paths[1] +
                       " and is analysed once\n");
}

// A temperature no measurement has (1e308 K) would overflow the Vbi(T)
// line: that row is left out of the line with a warning, and every file is
// still reported.
TEST(SeriesCli, ARowOutOfAllScaleIsLeftOutOfTheLine) {
  TempDir dir;
  const double kelvin[] = {200, 300, 400}, vbi[] = {0.70, 0.49, 0.31};
  std::vector<std::string> arguments = {"--analyze"};
  for (int i = 0; i < 3; ++i) {
    arguments.push_back(WriteSeriesFile(dir, std::to_string(i) + ".txt",
                                        Junction{.vbi = vbi[i], .temperature_k = kelvin[i]}));
  }
  // A curve measured at 300 K whose header claims 1e308 K.
  std::string claimed = analysis::testing::SeriesFileText({.temperature_k = 300}, true, {});
  claimed.replace(claimed.find("300"), 3, "1e308");
  arguments.push_back(dir.File("3.txt"));
  testing::WriteFile(arguments.back(), claimed);
  const std::string summary = dir.File("summary.csv");
  arguments.insert(arguments.end(), {"--eps", "11.7", "--area", "0.1", "--series", "temperature",
                                     "--summary", summary, "--json"});
  const Cli r = RunTool(arguments);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string series = SeriesPart(r.out);
  EXPECT_EQ(Values(series, "temperature_K"), (std::vector<double>{200, 300, 400, 1e308}));
  EXPECT_EQ(Values(series, "vbi_fit_rows"), (std::vector<double>{3}));
  EXPECT_NE(series.find("{\"code\":\"out_of_vbi_line\",\"text\":\"ファイル " + arguments[4] +
                        " の掃引 1 は"),
            std::string::npos)
      << series;
  // The line of the three others: Vbi(T) by least squares, written out here.
  const double t[] = {200, 300, 400};
  double st = 0, sv = 0, stt = 0, stv = 0;
  for (int i = 0; i < 3; ++i) {
    st += t[i];
    sv += vbi[i];
    stt += t[i] * t[i];
    stv += t[i] * vbi[i];
  }
  const double slope = (3 * stv - st * sv) / (3 * stt - st * st);
  EXPECT_NEAR(Values(series, "vbi_slope_V_per_K").at(0), slope, 1e-9);
  const std::string table = testing::ReadFile(summary);
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 5) << table;
}

}  // namespace
}  // namespace tomvela::cli
