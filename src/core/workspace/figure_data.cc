// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/figure_data.h"

#include <algorithm>
#include <filesystem>

#include "core/measured/measured.h"

namespace tomvela::analysis {

std::vector<FigureCurve> FigureCurvesOf(const std::vector<FileAnalysis>& files) {
  std::vector<FigureCurve> curves;
  for (const FileAnalysis& f : files) {
    if (f.failure) continue;
    for (const CurveAnalysis& c : f.curves) {
      // The window's drawing works on its own curves: this one is made of the
      // batch's analysis, with the es and area it was analysed with.
      SessionCurve shown{};
      shown.file = f.file;
      shown.sweep = c.sweep;
      shown.inputs.permittivity = f.permittivity;
      shown.inputs.area_mm2 = f.area_mm2;
      shown.analysis = c;
      const std::string name = std::filesystem::path(f.file).filename().string();
      curves.push_back({FileNameText(name) + " sweep " + std::to_string(c.sweep), PointsOf(shown),
                        FitOf(shown)});
    }
  }
  return curves;
}

SeriesPlot SeriesPlotOf(const Series& series) {
  SeriesPlot plot;
  plot.by = series.by;
  for (const SeriesRow& row : series.rows) {
    plot.value.push_back(series.by == SeriesBy::kTemperature ? *row.temperature_k
                                                             : *row.frequency_hz);
    plot.nd_cm3.push_back(row.nd_cm3);
    plot.vbi_v.push_back(row.vbi_v);
  }
  if (const auto& line = series.vbi_line; line && !plot.value.empty()) {
    const double highest = *std::max_element(plot.value.begin(), plot.value.end());
    plot.line_t = {0, highest};
    plot.line_vbi = {line->vbi_0k_v, line->vbi_0k_v + line->slope_v_per_k * highest};
    plot.line_over_flagged = line->over_extrapolated;
  }
  return plot;
}

}  // namespace tomvela::analysis
