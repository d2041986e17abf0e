// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the analysis may do to the calculator's two charts: show the measured
// curves and their fits over them, shade the current curve's fitted range,
// and take the 1/C²-V chart's drag. The main window implements it; the
// analysis controller knows the main window only through it.
//
//   ShowMeasured({a, b}, {a', b'}); ShowMeasuredFit(1, fit_cv, fit_inv) -> b's fit redrawn
//   ShowFitSpan(0.1, 0.4, red) -> 0.1..0.4 V shaded red on the 1/C²-V chart
//   SetRangeDragHandler(nullptr) -> a drag zooms again

#include <QColor>
#include <cstddef>
#include <functional>
#include <vector>

#include "chart/overlays/measured_overlay.h"

namespace tomvela::app {

class MeasuredCurveCharts {
 public:
  // The measured curves, one list per chart, in the same order; a fit by
  // the curve's place in that list.
  virtual void ShowMeasured(std::vector<OverlayPoints> cv, std::vector<OverlayPoints> inv) = 0;
  // More curves after those shown, whose graphs stay; then every curve's
  // colour by its place (only the curves whose colour changed are restyled).
  //   ShowMeasured({a}, {a'}); AddMeasured({b}, {b'}) -> a and b on both charts
  virtual void AddMeasured(std::vector<OverlayPoints> cv, std::vector<OverlayPoints> inv) = 0;
  virtual void ColourMeasured(const std::vector<QColor>& colours) = 0;
  virtual void ShowMeasuredFit(std::size_t curve, OverlayFit cv, OverlayFit inv) = 0;
  // The current curve's fitted range [V] shaded on the 1/C²-V chart, in its
  // colour; HideFitSpan when no curve is current or it has no fit.
  virtual void ShowFitSpan(double from_v, double to_v, const QColor& colour) = 0;
  virtual void HideFitSpan() = 0;
  // A left drag across the 1/C²-V chart picks (from, to) in volts for
  // handler; an empty handler gives the drag back to zooming.
  virtual void SetRangeDragHandler(std::function<void(double from, double to)> handler) = 0;

 protected:
  ~MeasuredCurveCharts() = default;
};

}  // namespace tomvela::app
