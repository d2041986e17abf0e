// SPDX-License-Identifier: GPL-3.0-or-later
// The window's curves as a series and the colour ramp: what decides T or f,
// the rows' order and the Vbi(T) line against a least-squares line computed
// here.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/series/series.h"
#include "core/workspace/workspace.h"
#include "series_files.h"

namespace tomvela::analysis {
namespace {

using namespace testing;
using tomvela::testing::TempDir;

const std::string kMeasured = std::string(TOMVELA_TEST_DATA) + "/measured/";
const CurveDefaults kSiDefaults{{.permittivity = 11.7, .area_mm2 = 0.1}, {}, {}};

// Curves keep the order of these calls: curve(i) and entry i of RampPositionsOf belong to the i-th
// file added, whereas the rows of a series are sorted by T or f.
void AddFile(AnalysisSession& session, const std::string& path, const CurveDefaults& defaults) {
  session.Add(LoadMeasured(path, defaults));
}

TEST(SessionSeries, TheSharedCigsPairIsATemperatureSeriesWithoutALine) {
  AnalysisSession session;
  const CurveDefaults defaults{{.permittivity = 10}, {}, {}};
  AddFile(session, kMeasured + "cigs-303K.txt", defaults);
  EXPECT_FALSE(SessionSeriesOf(session));  // one curve
  AddFile(session, kMeasured + "cigs-213K.txt", defaults);

  const std::optional<Series> series = SessionSeriesOf(session);
  ASSERT_TRUE(series);
  EXPECT_EQ(series->by, SeriesBy::kTemperature);
  ASSERT_EQ(series->rows.size(), 2u);
  EXPECT_EQ(series->rows[0].temperature_k, 213);
  EXPECT_EQ(series->rows[1].temperature_k, 303);
  // Row 1 is the 303 K file, which was added first and so is curve 0.
  EXPECT_EQ(series->rows[1].nd_cm3, session.curve(0).analysis->fit.nd_cm3);
  // Two temperatures make a series but no Vbi(T) line; the next test gets one from three.
  EXPECT_FALSE(series->vbi_line);
  EXPECT_EQ(RampPositionsOf(session), (std::vector<std::optional<double>>{1.0, 0.0}));
}

// Vbi falls by 2 mV/K; the files are opened out of order.
TEST(SessionSeries, ThreeTemperaturesInOrderWithTheLeastSquaresVbiLine) {
  TempDir dir;
  AnalysisSession session;
  for (const double t : {300.0, 200.0, 250.0}) {
    // Vbi is 0.5 V at 300 K, 0.7 V at 200 K and 0.6 V at 250 K.
    const Junction j{.vbi = 1.1 - 0.002 * t, .temperature_k = t};
    AddFile(session, WriteSeriesFile(dir, std::to_string(int(t)) + "K.txt", j), kSiDefaults);
  }
  const std::optional<Series> series = SessionSeriesOf(session);
  ASSERT_TRUE(series);
  ASSERT_EQ(series->rows.size(), 3u);
  // The sums take the Vbi values of the rows, not the ones the files were made from, so the line
  // is checked apart from any error in the C-V fits.
  double st = 0, sv = 0, stt = 0, stv = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const SeriesRow& row = series->rows[i];
    EXPECT_EQ(*row.temperature_k, 200.0 + 50.0 * double(i));
    EXPECT_TRUE(row.warnings.empty());  // none extrapolated: all three are fitted
    st += *row.temperature_k;
    sv += row.vbi_v;
    stt += *row.temperature_k * *row.temperature_k;
    stv += *row.temperature_k * row.vbi_v;
  }
  // With the ideal values st = 750, sv = 1.8, stt = 192500 and stv = 440, so the slope is (1320 -
  // 1350) / (577500 - 562500) = -0.002 V/K and the intercept (1.8 + 1.5) / 3 = 1.1 V.
  const double slope = (3 * stv - st * sv) / (3 * stt - st * st);
  const double intercept = (sv - slope * st) / 3;
  ASSERT_TRUE(series->vbi_line);
  EXPECT_EQ(series->vbi_line->rows, 3u);
  EXPECT_NEAR(series->vbi_line->slope_v_per_k, slope, 1e-12);
  EXPECT_NEAR(series->vbi_line->vbi_0k_v, intercept, 1e-9);
  // Looser than the checks above, because this compares fitted values with the slope put into the
  // files.
  EXPECT_NEAR(slope, -0.002, 1e-5);
  EXPECT_EQ(RampPositionsOf(session), (std::vector<std::optional<double>>{1.0, 0.0, 0.5}));
}

TEST(SessionSeries, FrequencyWhenTheTemperaturesDoNotDiffer) {
  TempDir dir;
  AnalysisSession session;
  for (const double f : {1e5, 1e3, 1e4}) {
    const std::string name = std::to_string(int(f)) + "Hz.txt";
    AddFile(session, WriteSeriesFile(dir, name, {}, false, f), kSiDefaults);
  }
  // A curve without a frequency gets no row, but it keeps its place in the ramp's list.
  AddFile(session, WriteSeriesFile(dir, "no-f.txt", {}, false), kSiDefaults);
  const std::optional<Series> series = SessionSeriesOf(session);
  ASSERT_TRUE(series);
  EXPECT_EQ(series->by, SeriesBy::kFrequency);
  ASSERT_EQ(series->rows.size(), 3u);
  EXPECT_EQ(series->rows[0].frequency_hz, 1e3);
  EXPECT_EQ(series->rows[2].frequency_hz, 1e5);
  EXPECT_FALSE(series->vbi_line);
  const std::vector<std::optional<double>> ramp = RampPositionsOf(session);
  ASSERT_EQ(ramp.size(), 4u);
  EXPECT_NEAR(*ramp[0], 1.0, 1e-12);
  EXPECT_NEAR(*ramp[1], 0.0, 1e-12);
  // On a log scale 1e4 lies halfway between 1e3 and 1e5; a linear ramp would put it near 0.09.
  EXPECT_NEAR(*ramp[2], 0.5, 1e-12);  // log f
  EXPECT_FALSE(ramp[3]);              // no f: its palette colour
}

TEST(SessionSeries, OneTemperatureAndNoFrequencyIsNoSeriesAndKeepsThePalette) {
  TempDir dir;
  AnalysisSession session;
  AddFile(session, WriteSeriesFile(dir, "a.txt", {}), kSiDefaults);
  AddFile(session, WriteSeriesFile(dir, "b.txt", {}), kSiDefaults);
  EXPECT_FALSE(SessionSeriesOf(session));
  // The parentheses make two empty optionals, one for each curve; braces would make a single
  // element holding 2.
  EXPECT_EQ(RampPositionsOf(session), (std::vector<std::optional<double>>(2)));
}

}  // namespace
}  // namespace tomvela::analysis
