// SPDX-License-Identifier: GPL-3.0-or-later
// Curves of several files as a series: the rows are the files' own fits in
// order, Vbi(T) is an ordinary least-squares line, and a frequency series
// warns when N moves with the frequency.
#include "core/series/series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "../ordinary_least_squares.h"
#include "core/analysis/analysis.h"
#include "series_files.h"

namespace tomvela::analysis {
namespace {

using namespace testing;
using tomvela::testing::TempDir;

const AnalysisSettings kSettings{.permittivity = 11.7, .area_mm2 = 0.1};

std::vector<FileAnalysis> Analyze(const std::vector<std::string>& paths,
                                  const AnalysisSettings& settings = kSettings) {
  std::vector<FileAnalysis> files;
  for (const std::string& path : paths) files.push_back(ReadAndAnalyzeFile(path, {}, settings));
  return files;
}

// The fit that a row must repeat: the file's first curve.
const MottSchottkyFit& FitOfFile(const std::vector<FileAnalysis>& files, const std::string& path) {
  for (const FileAnalysis& f : files) {
    if (f.file == path) return f.curves.at(0).fit;
  }
  throw std::logic_error("no such file: " + path);
}

TEST(Series, RowsAreTheFilesFitsByTemperatureAndVbiOfTIsTheirLeastSquaresLine) {
  TempDir dir;
  // Vbi = 1.1 V - 2 mV/K T with a few mV off the line; the files in no order.
  const struct {
    double t, vbi;
  } cells[] = {{300, 0.503}, {200, 0.696}, {350, 0.402}, {250, 0.598}};
  std::vector<std::string> paths;
  for (const auto& cell : cells) {
    const Junction j{.vbi = cell.vbi, .temperature_k = cell.t};
    paths.push_back(WriteSeriesFile(dir, std::to_string(int(cell.t)) + "K.txt", j));
  }
  const std::vector<FileAnalysis> files = Analyze(paths);
  const Series s = SeriesOf(files, SeriesBy::kTemperature);

  ASSERT_EQ(s.rows.size(), 4u);
  const double order[] = {200, 250, 300, 350};
  std::vector<double> t, vbi;
  for (std::size_t i = 0; i < 4; ++i) {
    const SeriesRow& row = s.rows[i];
    EXPECT_EQ(row.temperature_k, order[i]);
    const MottSchottkyFit& fit = FitOfFile(files, row.file);
    EXPECT_EQ(row.nd_cm3, fit.nd_cm3);
    EXPECT_EQ(row.nd_sigma_cm3, fit.nd_sigma_cm3);
    EXPECT_EQ(row.vbi_v, fit.vbi_v);
    EXPECT_EQ(row.vbi_sigma_v, fit.vbi_sigma_v);
    EXPECT_NEAR(row.nd_cm3, 1e16, 1e13);
    t.push_back(order[i]);
    vbi.push_back(row.vbi_v);
  }
  const Ols ols = OrdinaryLeastSquares(t, vbi);
  ASSERT_TRUE(s.vbi_line);
  EXPECT_EQ(s.vbi_line->rows, 4u);
  EXPECT_NEAR(s.vbi_line->slope_v_per_k, ols.slope, 1e-12);
  EXPECT_NEAR(s.vbi_line->vbi_0k_v, ols.intercept, 1e-9);
  EXPECT_NEAR(s.vbi_line->slope_sigma_v_per_k, ols.slope_sigma, 1e-12);
  EXPECT_NEAR(s.vbi_line->vbi_0k_sigma_v, ols.intercept_sigma, 1e-9);
  // And near the line the cells were made from.
  EXPECT_NEAR(s.vbi_line->slope_v_per_k, -0.002, 1e-4);
  EXPECT_NEAR(s.vbi_line->vbi_0k_v, 1.1, 0.03);
  EXPECT_TRUE(s.warnings.empty());
}

// A row whose Vbi is extrapolated (here Vbi <= 0; the points above it are
// skipped) is shown but not fitted,
// and the line needs three fitted rows.
TEST(Series, VbiLineLeavesOutExtrapolatedRowsAndNeedsThreeRows) {
  TempDir dir;
  const std::string good[] = {
      WriteSeriesFile(dir, "200K.txt", {.vbi = 0.70, .temperature_k = 200}),
      WriteSeriesFile(dir, "300K.txt", {.vbi = 0.50, .temperature_k = 300}),
      WriteSeriesFile(dir, "400K.txt", {.vbi = 0.31, .temperature_k = 400}),
  };
  const std::string bad = WriteSeriesFile(dir, "450K.txt", {.vbi = -0.2, .temperature_k = 450});
  struct Case {
    std::vector<std::string> paths;
    std::size_t fitted;  // 0: no line
  } cases[] = {
      {{good[0], good[1], good[2], bad}, 3},
      {{good[0], bad, good[1]}, 0},
      {{good[0], good[1]}, 0},
  };
  for (const Case& c : cases) {
    const std::vector<FileAnalysis> files = Analyze(c.paths);
    const Series s = SeriesOf(files, SeriesBy::kTemperature);
    EXPECT_EQ(s.rows.size(), c.paths.size());
    if (c.fitted == 0) {
      EXPECT_FALSE(s.vbi_line) << c.paths.size();
      continue;
    }
    ASSERT_TRUE(s.vbi_line);
    EXPECT_EQ(s.vbi_line->rows, c.fitted);
    std::vector<double> t, vbi;
    for (const SeriesRow& row : s.rows) {
      if (row.file == bad) continue;
      t.push_back(*row.temperature_k);
      vbi.push_back(row.vbi_v);
    }
    EXPECT_NEAR(s.vbi_line->slope_v_per_k, OrdinaryLeastSquares(t, vbi).slope, 1e-12);
    ASSERT_EQ(s.rows.back().file, bad);
    const auto& warnings = s.rows.back().warnings;
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const texts::WarningText& w) {
      return w.code == "extrapolated_vbi";
    }));
  }
}

TEST(Series, AFileWithoutTheValueIsNamedAndLeftOut) {
  TempDir dir;
  const std::string with = WriteSeriesFile(dir, "with.txt", {.temperature_k = 300}, true, 1e5);
  const std::string without_t = WriteSeriesFile(dir, "no-t.txt", {}, false, 1e5);
  const std::string without_f = WriteSeriesFile(dir, "no-f.txt", {.temperature_k = 300});
  const std::string unreadable = dir.File("missing.txt");
  const std::vector<FileAnalysis> files = Analyze({with, without_t, without_f, unreadable});
  struct Case {
    SeriesBy by;
    std::string_view code;
    std::string text;
  } cases[] = {
      {SeriesBy::kTemperature, "no_temperature",
       "ファイル " + without_t + " は温度がわからないため系列から外しました"},
      {SeriesBy::kFrequency, "no_frequency",
       "ファイル " + without_f + " は周波数がわからないため系列から外しました"},
  };
  for (const Case& c : cases) {
    const Series s = SeriesOf(files, c.by);
    ASSERT_EQ(s.rows.size(), 2u);
    // The unreadable file has its own error; a temperature series of two rows
    // also says why it has no Vbi(T) line.
    ASSERT_EQ(s.warnings.size(), c.by == SeriesBy::kTemperature ? 2u : 1u);
    if (c.by == SeriesBy::kTemperature) {
      EXPECT_EQ(s.warnings[1].code, "vbi_line_few_rows");
    }
    EXPECT_EQ(s.warnings[0].code, c.code);
    EXPECT_EQ(s.warnings[0].text, c.text);
  }
}

// A temperature series warns, as a frequency series does, when N moves with
// T by more than 10 %, and with --vbi-line all fits flagged rows, saying so.
TEST(Series, TemperatureSeriesWarnsWhenNMovesWithT) {
  struct Case {
    double n[3];
    std::string warning;  // empty: none
  } cases[] = {
      {{1.00e16, 1.10e16, 1.25e16}, "N が 200 K と 300 K の間で 25 % 異なります"},
      {{1.00e16, 1.03e16, 1.06e16}, ""},
  };
  const double kelvin[] = {200, 250, 300};
  for (const Case& c : cases) {
    TempDir dir;
    std::vector<std::string> paths;
    for (std::size_t k = 0; k < 3; ++k) {
      paths.push_back(WriteSeriesFile(dir, std::to_string(k) + ".txt",
                                      {.nd_cm3 = c.n[k], .temperature_k = kelvin[k]}));
    }
    const Series s = SeriesOf(Analyze(paths), SeriesBy::kTemperature);
    const auto moves = std::find_if(s.warnings.begin(), s.warnings.end(), [](const auto& w) {
      return w.code == "n_moves_with_t";
    });
    if (c.warning.empty()) {
      EXPECT_EQ(moves, s.warnings.end());
    } else {
      ASSERT_NE(moves, s.warnings.end());
      EXPECT_EQ(moves->text.substr(0, c.warning.size()), c.warning);
    }
  }
}

TEST(Series, FrequencySeriesWarnsWhenNSpreadsMoreThanTenPercent) {
  struct Case {
    double n[3];
    std::string warning;  // empty: none
  } cases[] = {
      {{1.00e16, 1.15e16, 1.30e16}, "N が 1 kHz と 100 kHz の間で 30 % 異なります"},
      {{1.00e16, 1.02e16, 1.04e16}, ""},
      {{1.30e16, 1.00e16, 1.10e16}, "N が 1 kHz と 10 kHz の間で 30 % 異なります"},
  };
  const double hertz[] = {1e3, 1e4, 1e5};
  for (const Case& c : cases) {
    TempDir dir;
    std::vector<std::string> paths;
    for (int i = 2; i >= 0; --i) {
      const std::size_t k = static_cast<std::size_t>(i);
      paths.push_back(WriteSeriesFile(dir, std::to_string(k) + ".txt",
                                      {.nd_cm3 = c.n[k], .temperature_k = 300}, true, hertz[k]));
    }
    const Series s = SeriesOf(Analyze(paths), SeriesBy::kFrequency);
    ASSERT_EQ(s.rows.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(s.rows[k].frequency_hz, hertz[k]);
      EXPECT_NEAR(s.rows[k].nd_cm3, c.n[k], c.n[k] * 1e-3);
    }
    EXPECT_FALSE(s.vbi_line);
    if (c.warning.empty()) {
      EXPECT_TRUE(s.warnings.empty());
      continue;
    }
    ASSERT_EQ(s.warnings.size(), 1u);
    EXPECT_EQ(s.warnings[0].code, "dispersion");
    EXPECT_EQ(s.warnings[0].text, c.warning);
  }
}

struct ColumnSweep {
  Junction junction;
  double value;  // of the extra column on every row of the sweep
};

// A file of the sweeps' curves one after another, without a blank line
// between them, with one more column, its header and each sweep's value.
std::string WriteColumnFile(const TempDir& dir, const std::string& name, const char* header,
                            const std::vector<ColumnSweep>& sweeps) {
  std::string text = std::string("Voltage\tCapacitance\t") + header + "\n";
  for (const ColumnSweep& sweep : sweeps) {
    const MeasuredCurve curve = UniformCurve(sweep.junction, Voltages(-2, 0, 0.05));
    char line[96];
    for (std::size_t i = 0; i < curve.voltage.size(); ++i) {
      std::snprintf(line, sizeof line, "%.17g\t%.17g\t%.17g\n", curve.voltage[i],
                    curve.capacitance[i], sweep.value);
      text += line;
    }
  }
  const std::string path = dir.File(name);
  tomvela::testing::WriteFile(path, text);
  return path;
}

std::string WriteColumnFile(const TempDir& dir, const std::string& name, const Junction& j,
                            const char* header, double value) {
  return WriteColumnFile(dir, name, header, {{j, value}});
}

// An instrument that writes the frequency as a column, not in the header:
// the row's frequency is the one the capacitance was read at.
TEST(Series, FrequencyFromAColumnOrdersTheSeries) {
  TempDir dir;
  std::vector<std::string> paths;
  for (const double khz : {100.0, 1.0, 10.0}) {
    paths.push_back(WriteColumnFile(dir, std::to_string(khz) + ".txt", {}, "f [kHz]", khz));
  }
  const Series s = SeriesOf(Analyze(paths), SeriesBy::kFrequency);
  EXPECT_TRUE(s.warnings.empty());
  ASSERT_EQ(s.rows.size(), 3u);
  const double hertz[] = {1e3, 1e4, 1e5};
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(s.rows[k].frequency_hz, hertz[k]);
}

// A cryostat's log beside the data: the temperature column (here in °C)
// orders the series and corrects V0 by kT/q, so Vbi comes back as made.
TEST(Series, TemperatureFromAColumnOrdersTheSeriesAndCorrectsVbi) {
  TempDir dir;
  const struct {
    double celsius, vbi;
  } cells[] = {{30, 0.50}, {-60, 0.68}, {-20, 0.60}};
  std::vector<std::string> paths;
  for (const auto& cell : cells) {
    const Junction j{.vbi = cell.vbi, .temperature_k = cell.celsius + 273.15};
    paths.push_back(
        WriteColumnFile(dir, std::to_string(int(cell.vbi * 100)) + ".txt", j, "Temp [°C]",
                        cell.celsius));
  }
  const Series s = SeriesOf(Analyze(paths), SeriesBy::kTemperature);
  ASSERT_EQ(s.rows.size(), 3u);
  const double kelvin[] = {213.15, 253.15, 303.15}, vbi[] = {0.68, 0.60, 0.50};
  for (std::size_t k = 0; k < 3; ++k) {
    ASSERT_TRUE(s.rows[k].temperature_k);
    EXPECT_NEAR(*s.rows[k].temperature_k, kelvin[k], 1e-9);
    EXPECT_NEAR(s.rows[k].vbi_v, vbi[k], 1e-6);
  }
}

// Sweeps at two temperatures or frequencies written back to back: each is a
// curve and a row of its own, with its own value, never one curve whose
// points at one voltage are the mean of both. N and Vbi come back as made
// (Vbi through the sweep's own kT/q).
TEST(Series, SweepsOfOneFileAtTwoConditionsAreRowsOfTheirOwn) {
  const Junction cold{.nd_cm3 = 1e16, .vbi = 0.70, .temperature_k = 200};
  const Junction warm{.nd_cm3 = 2e16, .vbi = 0.50, .temperature_k = 300};
  const Junction slow{.nd_cm3 = 1e16}, fast{.nd_cm3 = 2e16};
  struct Case {
    const char* header;
    SeriesBy by;
    std::vector<ColumnSweep> sweeps;  // in order of their value
  } cases[] = {
      {"T [K]", SeriesBy::kTemperature, {{cold, 200}, {warm, 300}}},
      {"f [Hz]", SeriesBy::kFrequency, {{slow, 1e5}, {fast, 1e6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    TempDir dir;
    const std::string path = WriteColumnFile(dir, "two.txt", c.header, c.sweeps);
    const std::vector<FileAnalysis> files = Analyze({path});
    ASSERT_FALSE(files[0].failure) << files[0].failure->message;
    EXPECT_EQ(files[0].curves.size(), 2u);
    const Series s = SeriesOf(files, c.by);
    ASSERT_EQ(s.rows.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
      const Junction& j = c.sweeps[k].junction;
      const std::optional<double> value =
          c.by == SeriesBy::kTemperature ? s.rows[k].temperature_k : s.rows[k].frequency_hz;
      EXPECT_EQ(s.rows[k].sweep, int(k) + 1);
      EXPECT_EQ(value, c.sweeps[k].value);
      EXPECT_NEAR(s.rows[k].nd_cm3 / j.nd_cm3, 1, 1e-6);
      if (c.by == SeriesBy::kTemperature) {
        EXPECT_NEAR(s.rows[k].vbi_v, j.vbi, 1e-6);
      }
    }
  }
}

TEST(Series, SharedSolarCellAtTwoTemperatures) {
  const std::string data = std::string(TOMVELA_TEST_DATA) + "/measured/";
  const std::vector<FileAnalysis> files =
      Analyze({data + "cigs-303K.txt", data + "cigs-213K.txt"}, {.permittivity = 10});
  const Series s = SeriesOf(files, SeriesBy::kTemperature);
  ASSERT_EQ(s.rows.size(), 2u);
  EXPECT_EQ(s.rows[0].temperature_k, 213);
  EXPECT_EQ(s.rows[1].temperature_k, 303);
  EXPECT_EQ(s.rows[0].frequency_hz, 1e5);
  for (const SeriesRow& row : s.rows) {
    EXPECT_EQ(row.vbi_v, FitOfFile(files, row.file).vbi_v);
    EXPECT_EQ(row.nd_cm3, FitOfFile(files, row.file).nd_cm3);
  }
  EXPECT_FALSE(s.vbi_line);  // two rows
  // Both at 100 kHz: N differs by 19 % between the temperatures, which is
  // no dispersion.
  const Series by_f = SeriesOf(files, SeriesBy::kFrequency);
  EXPECT_EQ(by_f.rows.size(), 2u);
  EXPECT_GT(by_f.rows[0].nd_cm3 / by_f.rows[1].nd_cm3, 1.1);
  EXPECT_TRUE(by_f.warnings.empty());
}

TEST(Series, FrequenciesAreWrittenWithTheirPrefix) {
  struct Case {
    double hertz;
    const char* text;
  } cases[] = {{50, "50 Hz"},         {1e3, "1 kHz"},     {1.5e5, "150 kHz"}, {1e6, "1 MHz"},
               {123456, "123.5 kHz"}, {2.5e9, "2.5 GHz"}, {3e12, "3000 GHz"}};
  for (const Case& c : cases) EXPECT_EQ(FrequencyText(c.hertz), c.text) << c.hertz;
}

}  // namespace
}  // namespace tomvela::analysis
