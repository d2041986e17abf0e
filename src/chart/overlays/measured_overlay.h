// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Measured curves drawn over a characteristic chart (characteristic_chart.h),
// beside the ideal series: each curve's points as open markers of its colour,
// the fitted points among them as filled markers, and the fit as a line of
// the same colour (the fitted line on the 1/C²-V chart, the fitted model's
// C-V curve on the C-V chart). All values are in the chart's units.
//
//   {colour red, container {(-1, 2e-4), (0, 4e-4)}}, fit {first 0, last 2,
//    line_x {-1, 0.5}, line_y {2e-4, 0}} -> two filled red markers and a red
//    line through them
//   named "a.txt sweep 1": series "a.txt sweep 1" and "a.txt sweep 1 fit"

#include <qcustomplot.h>

#include <QColor>
#include <QSharedPointer>
#include <cstddef>
#include <optional>
#include <vector>

namespace tomvela {

struct OverlayPoints {
  QColor colour;
  // The points, made into a graph's container beforehand on any thread
  // (MakeOverlayContainer, GraphsOf in curve_graphs.h), so that taking the
  // curve costs the chart no work per point. Never null; the chart shares
  // it as it is.
  QSharedPointer<QCPGraphDataContainer> container;
  // The curve in the chart's CSV: its points under this name, its fit line
  // under the name and " fit".
  QString name;
};

// x and y as a graph's container (x increasing). Safe on any thread.
QSharedPointer<QCPGraphDataContainer> MakeOverlayContainer(const std::vector<double>& x,
                                                           const std::vector<double>& y);

// Depth W [um] and density N [cm⁻³] as a graph's container, ordered by depth
// whatever the order they come in (a profile comes in voltage order, which
// is depth order reversed, or unordered when noisy). Safe on any thread.
//   W {0.3, 0.1, 0.2}, N {3e16, 1e16, 2e16} -> (0.1, 1e16) (0.2, 2e16) (0.3, 3e16)
QSharedPointer<QCPGraphDataContainer> MakeProfileContainer(const std::vector<double>& depth_um,
                                                           const std::vector<double>& density_cm3);

// Where the points whose mark is set lie in MakeProfileContainer's order, as
// the graph's data ranges (a selection its decorator draws apart). Safe on
// any thread.
//   depth {0.3, 0.2, 0.1}, marks {false, false, true} -> [0, 1)
QCPDataSelection MarkedProfilePoints(const std::vector<double>& depth_um,
                                     const std::vector<bool>& marks);

struct OverlayFit {
  std::size_t first = 0, last = 0;     // the fitted points [first, last) of the curve's points
  std::vector<double> line_x, line_y;  // empty: no line
};

// The colour of palette index i: distinct from the ideal series' red and from
// each other for the first 8, then repeating.
QColor OverlayColour(int index);

// The colour at position (0..1, clamped) of the ramp that colours a series'
// curves by T or f: blue at 0, through violet, to a crimson at 1 that stays
// apart from the ideal series' red; each step on it darker or lighter
// nowhere, so that no curve vanishes on the charts' grey.
//   0 -> (40, 70, 190)   0.5 -> (130, 60, 170)   1 -> (200, 30, 70)
QColor RampColour(double position);

// A curve's colour: its ramp position's when it has one, else its palette's.
QColor CurveColour(int palette_index, std::optional<double> ramp_position);

}  // namespace tomvela
