// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One curve analysed as the only curve of a file, with the file's settings.
//   AnalyzeOne(UniformCurve({}, Voltages(-2, 0, 0.1)), {.permittivity = 11.7,
//              .area_mm2 = 0.1}) -> the curve's analysis, N ≈ 1e16 cm⁻³

#include <utility>

#include "core/analysis/analysis.h"

namespace tomvela::analysis::testing {

inline CurveAnalysis AnalyzeOne(MeasuredCurve curve, const AnalysisSettings& s) {
  MeasuredFile f;
  f.curves.push_back(std::move(curve));
  return AnalyzeFile("f", std::move(f), s).curves.at(0);
}

}  // namespace tomvela::analysis::testing
