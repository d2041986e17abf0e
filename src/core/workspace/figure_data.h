// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the figure of a batch analysis shows (tomvela-cli --plot,
// chart/analysis_figure.h), in the charts' units: every analysed curve as the
// analysis window draws it (curve_plot.h), and the series' rows with the
// Vbi(T) line drawn from 0 K to the highest temperature.
//
//   data/cigs-303K.txt and data/cigs-213K.txt, es 10
//     -> two curves named "cigs-303K.txt, 303 K", "cigs-213K.txt, 213 K",
//        ramp positions 1 and 0
//   a temperature series at 200..350 K with Vbi = 1.1 - 0.002 T
//     -> value {200, 250, 300, 350}, line_t {0, 350}, line_vbi {1.1, 0.4}

#include <optional>
#include <string>
#include <vector>

#include "core/analysis/analysis.h"
#include "core/series/series.h"
#include "core/workspace/curve_plot.h"

namespace tomvela::analysis {

struct FigureCurve {
  std::string name;  // the legend's (CurveLabel): "cigs-153K.txt, 153 K"
  // Where the curve stands on the colour ramp of the curves' series
  // (RampPositionsOf); none when they are no series or it lacks the value.
  std::optional<double> ramp_position;
  CurvePoints points;
  FitPlot fit;
};

// The curves of the files that were analysed, in order.
std::vector<FigureCurve> FigureCurvesOf(const std::vector<FileAnalysis>& files);

struct SeriesPlot {
  SeriesBy by = SeriesBy::kTemperature;
  std::vector<double> value;  // T [K] or f [Hz] of each row
  std::vector<double> nd_cm3, vbi_v;
  std::vector<double> nd_sigma_cm3, vbi_sigma_v;  // each row's standard error
  std::vector<double> line_t, line_vbi;  // the Vbi(T) line; empty without one
  bool line_over_flagged = false;  // the line took rows with extrapolated_vbi (--vbi-line all)
};

SeriesPlot SeriesPlotOf(const Series& series);

}  // namespace tomvela::analysis
