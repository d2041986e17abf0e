// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/curve_plot.h"

#include <algorithm>
#include <cmath>

#include "core/analysis/analysis.h"
#include "core/model/model.h"
#include "core/workspace/quick_look.h"

namespace tomvela::analysis {
namespace {

constexpr double kPerAreaPlotMm2 = 1;      // the area a curve per unit area is drawn with
constexpr std::size_t kModelPoints = 200;  // of the fitted model's C-V
// The model's C grows without bound towards V0; it stops at this many times
// the largest measured C so that the C-V chart's automatic scale still shows
// the measurement.
constexpr double kModelCapacitanceLimit = 2;

double PlotAreaM2(const SessionCurve& c) {
  // kQuickLookAreaMm2 and kPerAreaPlotMm2 agree: an absolute curve without an
  // area is prepared with the area it is drawn with, so C is the file's own.
  static_assert(kQuickLookAreaMm2 == kPerAreaPlotMm2);
  return c.inputs.area_mm2.value_or(kPerAreaPlotMm2) * kElectrodeAreaScale;
}

double ChartCapacitance(double inv_c2, double area_m2) {
  return area_m2 / std::sqrt(inv_c2) * kCapacitanceChartScale;
}

double ChartInvC2(double inv_c2, double area_m2) {
  return inv_c2 / (area_m2 * area_m2) * kInvCapSquaredChartScale;
}

// The fitted model's C from `far` (a measured end) towards V0, in increasing V.
void AddModel(const SessionCurve& c, double far, FitPlot& plot) {
  const CurveAnalysis& a = *c.analysis;
  const double slope = a.fit.line.slope, intercept = a.fit.line.intercept;
  const double v0 = a.fit.intercept_v, area = PlotAreaM2(c);
  const double smallest = *std::min_element(a.curve.inv_c2.begin(), a.curve.inv_c2.end());
  const double limit = kModelCapacitanceLimit * ChartCapacitance(smallest, area);
  for (std::size_t k = 0; k < kModelPoints; ++k) {
    const double v =
        far + (v0 - far) * static_cast<double>(k) / static_cast<double>(kModelPoints - 1);
    const double y = slope * v + intercept;
    if (!(y > 0)) break;
    const double capacitance = ChartCapacitance(y, area);
    if (capacitance > limit) break;
    plot.model_v.push_back(v);
    plot.model_c_uf.push_back(capacitance);
  }
  if (far > v0) {
    std::reverse(plot.model_v.begin(), plot.model_v.end());
    std::reverse(plot.model_c_uf.begin(), plot.model_c_uf.end());
  }
}

// v and y as drawn on the other V axis: -v, both in the opposite order.
void Mirror(std::vector<double>& v, std::vector<double>& y) {
  for (double& each : v) each = -each;
  std::reverse(v.begin(), v.end());
  std::reverse(y.begin(), y.end());
}

// The C-V and 1/C²-V points alone, of a curve that has no results yet.
CurvePoints QuickLookPoints(const SessionCurve& curve) {
  CurvePoints p;
  const std::optional<PreparedCurve> prepared = QuickLookCurve(curve);
  if (!prepared) return p;
  const double area = PlotAreaM2(curve);
  p.voltage = prepared->voltage;
  p.capacitance_uf.reserve(p.voltage.size());
  p.inv_c2_uf.reserve(p.voltage.size());
  for (double y : prepared->inv_c2) {
    p.capacitance_uf.push_back(ChartCapacitance(y, area));
    p.inv_c2_uf.push_back(ChartInvC2(y, area));
  }
  return p;
}

}  // namespace

CurvePoints PointsOf(const SessionCurve& curve) {
  if (!curve.analysis) return QuickLookPoints(curve);
  CurvePoints p;
  const CurveAnalysis& a = *curve.analysis;
  const double area = PlotAreaM2(curve), es = *curve.inputs.permittivity;
  const std::size_t n = a.curve.voltage.size();
  p.voltage = a.curve.voltage;
  p.capacitance_uf.reserve(n);
  p.inv_c2_uf.reserve(n);
  for (double y : a.curve.inv_c2) {
    p.capacitance_uf.push_back(ChartCapacitance(y, area));
    p.inv_c2_uf.push_back(ChartInvC2(y, area));
  }
  p.depth_um.reserve(n);
  p.density_cm3.reserve(n);
  for (std::size_t i = 0; i < a.profile.size(); ++i) {
    const double density = a.profile[i];
    if (!(std::isfinite(density) && density > 0)) continue;
    p.depth_um.push_back(DepletionDepth(a.curve.inv_c2[i], es) * kMicrometresPerMetre);
    p.density_cm3.push_back(density);
    p.debye_shallow.push_back(i < a.shallow_points.size() && a.shallow_points[i]);
  }
  return p;
}

FitPlot FitOf(const SessionCurve& curve) {
  FitPlot plot;
  if (!curve.analysis) return plot;
  const CurveAnalysis& a = *curve.analysis;
  const double slope = a.fit.line.slope, intercept = a.fit.line.intercept;
  const double v0 = a.fit.intercept_v, area = PlotAreaM2(curve), es = *curve.inputs.permittivity;
  plot.first = a.range.first;
  plot.last = a.range.last;
  // The line runs from V0 to the measured end where it is highest, so that it
  // stays above the axis: the lowest V for the usual falling line.
  const double lowest = a.curve.voltage.front(), highest = a.curve.voltage.back();
  const double far = slope * lowest >= slope * highest ? lowest : highest;
  const double far_value = ChartInvC2(slope * far + intercept, area);
  if (far <= v0) {
    plot.line_v = {far, v0};
    plot.line_inv_c2_uf = {far_value, 0};
  } else {
    plot.line_v = {v0, far};
    plot.line_inv_c2_uf = {0, far_value};
  }
  AddModel(curve, far, plot);
  plot.window_from_um = DepletionDepth(a.curve.inv_c2[a.range.first], es) * kMicrometresPerMetre;
  plot.window_to_um = DepletionDepth(a.curve.inv_c2[a.range.last - 1], es) * kMicrometresPerMetre;
  return plot;
}

bool DrawnMirrored(const SessionCurve& curve) {
  return curve.analysis && curve.analysis->fit.bias == BiasConvention::kReversePositive;
}

CurvePoints MirroredPoints(CurvePoints points) {
  Mirror(points.voltage, points.capacitance_uf);
  std::reverse(points.inv_c2_uf.begin(), points.inv_c2_uf.end());
  return points;
}

FitPlot MirroredFit(FitPlot fit, std::size_t points) {
  const std::size_t first = fit.first;
  fit.first = points - std::min(fit.last, points);
  fit.last = points - std::min(first, points);
  Mirror(fit.line_v, fit.line_inv_c2_uf);
  Mirror(fit.model_v, fit.model_c_uf);
  return fit;
}

VoltageSpan ForwardAxisSpan(VoltageSpan span, bool mirrored) {
  if (!mirrored) return span;
  return {-span.to_v, -span.from_v};
}

}  // namespace tomvela::analysis
