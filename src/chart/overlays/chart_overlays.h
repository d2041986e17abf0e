// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The measured curves over a characteristic chart (measured_overlay.h), on a
// layer of their own below the ideal series, so that the series stays on top
// of a million markers. Per curve: one scatter graph holding its points once,
// whose selected data range [first, last) is drawn with filled markers, and a
// line graph for the fit. The graphs belong to the plot; this holds their
// addresses and the extent of what they show.
//
//   Set({{blue, x {-1, 0, 1}, y {3, 2, 1}}}) -> Extent() {-1, 1, 3}
//   SetFit(0, {0, 2, line_x {-1, 2}, line_y {3, 0}}) -> two filled markers,
//     a line from (-1, 3) to (2, 0); Extent() {-1, 2, 3}
//
// Up to kAntialiasedOverlayCurves curves are drawn antialiased; past that
// none of them is, lines nor markers, and the fit lines are one pixel wide
// instead of 1.5: a replot of 1,000 antialiased curves
// held the event loop for a quarter of a second, and so many curves overlap
// too much for smooth edges to show.
//   Set(8 curves) -> Antialiased() true; Add(43 more) -> false, all 51 aliased

#include <qcustomplot.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "chart/overlays/measured_overlay.h"
#include "core/files/files.h"

namespace tomvela {

// What a plot shows, for its automatic ranges: the least and greatest x and
// the greatest y.
struct PlotExtent {
  double min_x, max_x, max_y;
};

// The extent of both; nullopt when neither has one.
std::optional<PlotExtent> UnionOf(std::optional<PlotExtent> a, std::optional<PlotExtent> b);

inline constexpr std::size_t kAntialiasedOverlayCurves = 50;

class ChartOverlays {
 public:
  ChartOverlays(QCustomPlot& plot, QCPAxis* x_axis, QCPAxis* y_axis);
  ~ChartOverlays();
  ChartOverlays(const ChartOverlays&) = delete;
  ChartOverlays& operator=(const ChartOverlays&) = delete;

  // Replaces the curves shown, each without fit.
  void Set(std::vector<OverlayPoints> curves);
  // Adds curves after those shown, each without fit; the graphs of the
  // others stay as they are.
  //   Set({a}); Add({b, c}) -> Count() 3, a's graphs the same objects
  void Add(std::vector<OverlayPoints> curves);
  // A curve's markers and line in colour, unless already in it.
  void SetColour(std::size_t curve, const QColor& colour);
  // The fitted points (clamped to the curve's points) and line of one curve;
  // a curve out of range is ignored.
  void SetFit(std::size_t curve, OverlayFit fit);
  // Points of one curve drawn hollow in colour, for a chart whose curves
  // have no fitted points (the two share the graph's selection); a curve out
  // of range is ignored.
  void MarkPoints(std::size_t curve, const QCPDataSelection& points, const QColor& colour);
  std::size_t Count() const { return curves_.size(); }
  // Whether the curves are drawn antialiased: Count() <= kAntialiasedOverlayCurves.
  bool Antialiased() const { return curves_.size() <= kAntialiasedOverlayCurves; }
  // The graph of one curve's points, for a legend entry; the plot owns it.
  QCPGraph* Markers(std::size_t curve) const { return curves_.at(curve).markers; }

  // The points' x and y and the fit lines' x, finite values only: a fit line
  // may run to where the model is unbounded (C at V0), which must not squash
  // the chart. nullopt without points.
  std::optional<PlotExtent> Extent() const;

  // Each curve's points, then its fit line when it has one, by name, in
  // the order of the curves.
  //   {"a.txt sweep 1" (-1, 2), (0, 1); fit (-1, 2), (2, 0)}
  //     -> {"a.txt sweep 1", {{-1, 2}, {0, 1}}}, {"a.txt sweep 1 fit", {{-1, 2}, {2, 0}}}
  std::vector<DrawnSeries> Drawn() const;

 private:
  struct Curve {
    QCPGraph* markers;
    QCPGraph* line;
    QString name;
    QColor colour;
    std::optional<PlotExtent> points_extent;
    std::optional<QCPRange> line_x;
  };
  void Remove();
  void FollowAntialiasingRule();

  QCustomPlot& plot_;
  QCPAxis* x_axis_;
  QCPAxis* y_axis_;
  std::vector<Curve> curves_;
};

}  // namespace tomvela
