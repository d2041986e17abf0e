// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/figure_data.h"

#include <algorithm>

#include "core/workspace/curve_label.h"
#include "core/workspace/session_series.h"

namespace tomvela::analysis {

// Reshapes batch results into what the figure draws. FigureCurvesOf rebuilds a window-style curve
// from each analysis so that the label, points and fit come from the window's own functions, then
// places the curves on the colour ramp in a second pass, because that needs them all together.
// SeriesPlotOf splits a series' rows into parallel columns and adds the line's two ends.
std::vector<FigureCurve> FigureCurvesOf(const std::vector<FileAnalysis>& files) {
  std::vector<FigureCurve> curves;
  std::vector<SessionCurve> shown_curves;
  for (const FileAnalysis& f : files) {
    if (f.failure) continue;
    for (const CurveAnalysis& c : f.curves) {
      // The window's drawing works on its own curves: this one is made of the
      // batch's analysis, with the es and area it was analysed with.
      SessionCurve shown{};
      shown.file = f.file;
      shown.sweep = c.sweep;
      // PointsOf and FitOf read the permittivity without a check once analysis is set, so it is
      // filled in before they run.
      shown.inputs.permittivity = f.permittivity;
      shown.inputs.area_mm2 = f.area_mm2;
      // The curve's own temperature comes before the one given for its file.
      shown.inputs.temperature_k = c.temperature_k ? c.temperature_k : f.temperature_k;
      shown.analysis = c;
      curves.push_back({CurveLabelOf(shown), std::nullopt, PointsOf(shown), FitOf(shown)});
      // Without the analysis and its points: the ramp needs T and f only.
      SessionCurve valued{};
      valued.inputs.temperature_k = shown.inputs.temperature_k;
      valued.facts.frequency_hz = c.impedance.frequency_hz;
      shown_curves.push_back(std::move(valued));
    }
  }
  // Pointers are taken only now that shown_curves has stopped growing; an earlier push_back could
  // have moved the elements.
  std::vector<const SessionCurve*> listed;
  for (const SessionCurve& curve : shown_curves) listed.push_back(&curve);
  const std::vector<std::optional<double>> ramp = RampPositionsOf(listed);
  // Both vectors gained one entry per curve in the same pass, so index i means the same curve in
  // each.
  for (std::size_t i = 0; i < curves.size(); ++i) curves[i].ramp_position = ramp[i];
  return curves;
}

SeriesPlot SeriesPlotOf(const Series& series) {
  SeriesPlot plot;
  plot.by = series.by;
  for (const SeriesRow& row : series.rows) {
    // Each row must hold the quantity named by series.by, as it is dereferenced unchecked.
    plot.value.push_back(series.by == SeriesBy::kTemperature ? *row.temperature_k
                                                             : *row.frequency_hz);
    plot.nd_cm3.push_back(row.nd_cm3);
    plot.vbi_v.push_back(row.vbi_v);
    plot.nd_sigma_cm3.push_back(row.nd_sigma_cm3);
    plot.vbi_sigma_v.push_back(row.vbi_sigma_v);
  }
  if (const auto& line = series.vbi_line; line && !plot.value.empty()) {
    // Rows need not be sorted by temperature, hence the search; the emptiness test above keeps it
    // from dereferencing the end.
    const double highest = *std::max_element(plot.value.begin(), plot.value.end());
    plot.line_t = {0, highest};
    plot.line_vbi = {line->vbi_0k_v, line->vbi_0k_v + line->slope_v_per_k * highest};
    plot.line_over_flagged = line->over_extrapolated;
  }
  return plot;
}

}  // namespace tomvela::analysis
