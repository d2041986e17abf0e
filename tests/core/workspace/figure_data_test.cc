// SPDX-License-Identifier: GPL-3.0-or-later
// What the batch figure draws: the curves named by file and T on the ramp of
// their temperatures, the series' rows with their errors, and the Vbi(T) line from 0 K to the highest temperature; the series
// chart's CSV.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/analysis/analysis.h"
#include "core/series/series.h"
#include "core/workspace/workspace.h"
#include "series_files.h"

namespace tomvela::analysis {
namespace {

using namespace testing;
using tomvela::testing::TempDir;

TEST(FigureData, CurvesAndSeriesWithTheVbiLineFromZeroKelvin) {
  TempDir dir;
  std::vector<FileAnalysis> files;
  const double kelvin[] = {300, 200, 250};
  for (double t : kelvin) {
    const Junction j{.vbi = 1.1 - 0.002 * t, .temperature_k = t};
    const std::string path = WriteSeriesFile(dir, std::to_string(int(t)) + "K.txt", j);
    files.push_back(ReadAndAnalyzeFile(path, {}, {.permittivity = 11.7, .area_mm2 = 0.1}));
  }
  files.push_back(ReadAndAnalyzeFile(dir.File("missing.txt"), {}, {.permittivity = 11.7}));

  const std::vector<FigureCurve> curves = FigureCurvesOf(files);
  ASSERT_EQ(curves.size(), 3u);  // not the missing file
  EXPECT_EQ(curves[0].name, "300K.txt, 300 K");
  // On the ramp of T, as the analysis window colours them.
  const double ramp[] = {1, 0, 0.5};
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(curves[i].ramp_position);
    EXPECT_DOUBLE_EQ(*curves[i].ramp_position, ramp[i]);
  }
  EXPECT_EQ(curves[0].points.voltage.size(), 41u);
  EXPECT_GT(curves[0].fit.last, curves[0].fit.first);

  const Series series = SeriesOf(files, SeriesBy::kTemperature);
  ASSERT_TRUE(series.vbi_line);
  const SeriesPlot plot = SeriesPlotOf(series);
  EXPECT_EQ(plot.value, (std::vector<double>{200, 250, 300}));
  EXPECT_EQ(plot.vbi_v[0], series.rows[0].vbi_v);
  EXPECT_EQ(plot.nd_cm3[2], series.rows[2].nd_cm3);
  EXPECT_EQ(plot.nd_sigma_cm3[2], series.rows[2].nd_sigma_cm3);
  EXPECT_EQ(plot.vbi_sigma_v[1], series.rows[1].vbi_sigma_v);
  ASSERT_EQ(plot.line_t, (std::vector<double>{0, 300}));
  EXPECT_NEAR(plot.line_vbi[0], 1.1, 1e-3);
  EXPECT_NEAR(plot.line_vbi[1], 1.1 - 0.6, 1e-3);
}

TEST(SeriesPlotCsv, EveryPlottedSeriesUnderTheAxisOfItsKind) {
  struct Case {
    SeriesPlot plot;
    std::string expected;
  };
  const Case cases[] = {
      {{.by = SeriesBy::kTemperature,
        .value = {213, 303},
        .nd_cm3 = {1.1e16, 2.2e16},
        .vbi_v = {0.68, 0.47},
        .line_t = {0, 303},
        .line_vbi = {1.2, 0.5}},
       "T [K],value,series\n"
       "213,1.1e+16,N [cm^-3]\n303,2.2e+16,N [cm^-3]\n"
       "213,0.68,Vbi [V]\n303,0.47,Vbi [V]\n"
       "0,1.2,Vbi(T) line [V]\n303,0.5,Vbi(T) line [V]\n"},
      {{.by = SeriesBy::kFrequency,
        .value = {1000, 1e5},
        .nd_cm3 = {1e16, 1.3e16},
        .vbi_v = {0.7, 0.71},
        .line_t = {},
        .line_vbi = {}},
       "f [Hz],value,series\n"
       "1000,1e+16,N [cm^-3]\n100000,1.3e+16,N [cm^-3]\n"
       "1000,0.7,Vbi [V]\n100000,0.71,Vbi [V]\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(SeriesPlotCsv(c.plot), c.expected);
}

}  // namespace
}  // namespace tomvela::analysis
