// SPDX-License-Identifier: GPL-3.0-or-later
// Reading measured C-V files from disk: the shared real files against a
// plain reading of their lines written here, this program's own data files,
// and the files that cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/errors/errors.h"
#include "core/measured/measured.h"
#include "temp_dir.h"

namespace tomvela::analysis {
namespace {

// Reads measurement files from disk through ReadMeasuredFile and checks the curves, facts and
// notes that come back. For the two shared measurement files, each test first parses the same
// lines with a small strtod loop into Point rows, then compares the reader's curves with those
// rows one by one. The program's own data files are checked against fixed numbers instead. The
// last two tests create paths that can't be read in a temporary directory and compare the message
// caught by ErrorOf. The tests share no state beyond the data directory named here, so they can
// run in any order.
const std::string kData = TOMVELA_TEST_DATA;

struct Point {
  double voltage;
  double capacitance;
  // Stays 0 for the solar cell file, whose test compares no partner values, and holds G for the
  // analyser file.
  double partner;  // the column paired with the capacitance
};

// A file that can't be opened gives an empty list rather than an error, which is why the callers
// assert the number of parsed points or sweeps before they compare anything.
std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // Binary mode keeps the CR of a CR LF ending and getline removes only the LF. The empty() test
    // must come first, since back() is undefined on an empty string.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Turns the outcome into text: a successful read gives "(no error)", which matches no expected
// message, so it fails the comparison. An exception of another type passes through and fails the
// test.
std::string ErrorOf(const std::string& path) {
  try {
    ReadMeasuredFile(path, {});
  } catch (const Error& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(MeasuredFiles, SolarCellTabTextWithMetadata) {
  // The data are the lines after the header "Voltage\tCapacitance\tRp [Ohm]".
  std::vector<Point> expected;
  bool after_header = false;
  for (const std::string& line : Lines(kData + "/measured/cigs-303K.txt")) {
    if (after_header && !line.empty()) {
      char* end = nullptr;
      // strtod leaves end on the tab after the voltage. The second call skips that tab as leading
      // white space and reads the capacitance, so the third column is never looked at.
      const double voltage = std::strtod(line.c_str(), &end);
      expected.push_back({voltage, std::strtod(end, nullptr), 0});
    }
    // Updated after the row has been handled, so the header line itself is not parsed as a point.
    after_header = after_header || line.starts_with("Voltage\t");
  }
  ASSERT_EQ(expected.size(), 65u);

  const MeasuredFile file = ReadMeasuredFile(kData + "/measured/cigs-303K.txt", {});
  EXPECT_EQ(file.kind, FileKind::kDelimitedText);
  // One cm² is 100 mm², so 0.57 becomes 57. The comparison allows for rounding in that conversion.
  EXPECT_DOUBLE_EQ(*file.facts.area_mm2, 57);  // 0.57 cm²
  EXPECT_EQ(file.facts.temperature_k, 303);
  EXPECT_EQ(file.facts.frequency_hz, 1e5);
  ASSERT_EQ(file.curves.size(), 1u);
  const MeasuredCurve& curve = file.curves[0];
  EXPECT_EQ(curve.voltage_column, "Voltage");
  EXPECT_EQ(curve.capacitance_column, "Capacitance");
  ASSERT_EQ(curve.voltage.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(curve.voltage[i], expected[i].voltage);
    EXPECT_EQ(curve.capacitance[i], expected[i].capacitance);
  }
  EXPECT_EQ(curve.voltage.front(), -2.5);
  EXPECT_EQ(curve.capacitance.back(), 1.457683E-07);
  EXPECT_TRUE(curve.dissipation.empty());
}

TEST(MeasuredFiles, PhotodiodeAnalyserBlocks) {
  // DataValue rows: ", "-separated, Vanode first, Cp second, G third: the
  // pair as measured (the file's D, Rs, ... are the analyser's conversions).
  std::vector<std::vector<Point>> expected;
  for (const std::string& line : Lines(kData + "/measured/bpw34-1.csv")) {
    // A DataName line opens a sweep. It has to come before its DataValue lines, because back()
    // below needs a sweep to append to.
    if (line.starts_with("DataName")) expected.emplace_back();
    if (!line.starts_with("DataValue")) continue;
    std::vector<double> fields;
    // Starts after the first comma, which removes the row's DataValue label and makes fields[0]
    // the voltage.
    std::stringstream row(line.substr(line.find(',') + 1));
    for (std::string field; std::getline(row, field, ',');) {
      fields.push_back(std::strtod(field.c_str(), nullptr));
    }
    expected.back().push_back({fields[0], fields[1], fields[2]});
  }
  ASSERT_EQ(expected.size(), 2u);

  const MeasuredFile file = ReadMeasuredFile(kData + "/measured/bpw34-1.csv", {});
  EXPECT_EQ(file.kind, FileKind::kParameterAnalyser);
  EXPECT_FALSE(file.facts.area_mm2);
  EXPECT_FALSE(file.facts.temperature_k);
  EXPECT_EQ(file.facts.frequency_hz, 1e6);
  ASSERT_EQ(file.curves.size(), 2u);
  for (std::size_t sweep = 0; sweep < 2; ++sweep) {
    SCOPED_TRACE(sweep);
    const MeasuredCurve& curve = file.curves[sweep];
    EXPECT_EQ(curve.sweep, static_cast<int>(sweep) + 1);
    EXPECT_EQ(curve.capacitance_column, "Cp");
    EXPECT_EQ(curve.partner_column, "G");
    EXPECT_EQ(curve.form, ImpedanceForm::kCpG);
    ASSERT_EQ(curve.voltage.size(), 1001u);
    ASSERT_EQ(curve.voltage.size(), expected[sweep].size());
    ASSERT_EQ(curve.partner.size(), expected[sweep].size());
    for (std::size_t i = 0; i < expected[sweep].size(); ++i) {
      EXPECT_EQ(curve.voltage[i], expected[sweep][i].voltage);
      EXPECT_EQ(curve.capacitance[i], expected[sweep][i].capacitance);
      EXPECT_EQ(curve.partner[i], expected[sweep][i].partner);
    }
  }
  // A point well inside the second sweep, compared with literal numbers, holds independently of
  // the parsing loop above.
  EXPECT_EQ(file.curves[1].voltage[499], -12.475);
  EXPECT_EQ(file.curves[1].capacitance[499], 1.36168E-11);
  EXPECT_EQ(NoteSource(file.notes[0]), "Cp を使用 (Cs もあります)");
}

TEST(MeasuredFiles, OwnDataFilesGiveBackTheirParametersAndCapacitance) {
  // One set of expectations serves both files, because the reader returns farads whether the file
  // stores C or 1/C^2.
  struct Case {
    const char* file;
    const char* capacitance_column;
  } cases[] = {{"sample_cv.txt", "C"}, {"sample_inv.txt", "1/C^2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const MeasuredFile file = ReadMeasuredFile(kData + "/" + c.file, {});
    EXPECT_EQ(file.kind, FileKind::kOwnDataFile);
    EXPECT_EQ(file.facts.donor_density_cm3, 1e15);
    EXPECT_EQ(file.facts.permittivity, 10);
    EXPECT_EQ(file.facts.diffusion_potential_v, 0.6);
    EXPECT_EQ(file.facts.area_mm2, 1e-6);
    ASSERT_EQ(file.curves.size(), 1u);
    const MeasuredCurve& curve = file.curves[0];
    EXPECT_EQ(curve.capacitance_column, c.capacitance_column);
    ASSERT_EQ(curve.voltage.size(), 106u);  // -10 to 0.5 V in steps of 0.1 V
    EXPECT_EQ(curve.voltage.front(), -10);
    EXPECT_EQ(curve.voltage.back(), 0.499999999999981);  // the sum of the steps
    // The first line of each: C = 2.58662269786919E-17 F, 1/C² = 1.49463046953675E33.
    EXPECT_NEAR(curve.capacitance.front(), 2.58662269786919E-17, 2.6e-17 * 1e-13);
  }
  const MeasuredFile inverse = ReadMeasuredFile(kData + "/sample_inv.txt", {});
  EXPECT_DOUBLE_EQ(inverse.curves[0].capacitance.front(), 1 / std::sqrt(1.49463046953675E33));
}

TEST(MeasuredFiles, FilesThatCannotBeRead) {
  testing::TempDir dir;
  std::ofstream(dir.File("empty.csv")).close();
  const std::string fifo = dir.File("pipe");
  // Opening a FIFO for reading normally blocks until a writer appears, so the reader has to
  // recognise the file type before such an open or this test would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    std::string message;
  } cases[] = {
      {dir.File("missing.csv"), "ファイル " + dir.File("missing.csv") + " が見つかりません"},
      {dir.path().string(), "ファイル " + dir.path().string() + " はフォルダーです"},
      {dir.File("empty.csv"), "ファイル " + dir.File("empty.csv") + " は空です"},
      {fifo, "ファイル " + fifo + " は通常のファイルではないため読み込めません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ErrorOf(c.path), c.message);
  }
}

TEST(MeasuredFiles, UnreadableFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  testing::TempDir dir;
  const std::string path = dir.File("locked.csv");
  // The content is a valid table, so the permissions removed on the next line are the only reason
  // for the read to fail.
  std::ofstream(path) << "V,C\n0,1e-9\n";
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  EXPECT_EQ(ErrorOf(path), "ファイル " + path + " を読み込む権限がありません");
}

}  // namespace
}  // namespace tomvela::analysis
