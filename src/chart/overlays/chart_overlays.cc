// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/overlays/chart_overlays.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tomvela {
namespace {

// Draws curves on a plot as pairs of graphs, circles for the points and a line for the fit. Add
// creates both graphs and hands over the points; SetFit later fills the line and selects the
// fitted points, and an index counts curves in the order they were added. The plot owns the graphs
// and the curve list only refers to them, so they are taken out through Remove, which keeps both
// in step. Extent and Drawn read the same list back.
constexpr double kMarkerPixels = 5;
constexpr double kFitLineWidth = 1.5;
const QString kOverlayLayer = QStringLiteral("measured");

std::optional<QCPRange> FiniteRangeOf(const std::vector<double>& values) {
  std::optional<QCPRange> range;
  for (double v : values) {
    if (!std::isfinite(v)) continue;
    // The range starts at the first finite value, not at zero, which would otherwise always be
    // inside: {NaN, 2, 5} gives 2 to 5. With no finite value there is no range.
    if (!range) {
      range = QCPRange(v, v);
    } else {
      range->expand(v);
    }
  }
  return range;
}

void ExpandFinite(std::optional<QCPRange>& range, double v) {
  if (!std::isfinite(v)) return;
  if (!range) {
    range = QCPRange(v, v);
  } else {
    range->expand(v);
  }
}

// x and y each over their finite values.
std::optional<PlotExtent> ExtentOf(const QCPGraphDataContainer& points) {
  std::optional<QCPRange> x, y;
  for (auto p = points.constBegin(); p != points.constEnd(); ++p) {
    // The coordinates are judged apart: (1, NaN) and (2, 5) give x from 1 to 2 and a top of 5.
    ExpandFinite(x, p->key);
    ExpandFinite(y, p->value);
  }
  if (!x || !y) return std::nullopt;
  return PlotExtent{x->lower, x->upper, y->upper};
}

QCPGraph* AddGraph(QCustomPlot& plot, QCPAxis* x_axis, QCPAxis* y_axis) {
  // Never in the legend on the way: each removal from it lays the whole
  // legend out again, which made adding n curves cost n² layouts.
  const bool auto_legend = plot.autoAddPlottableToLegend();
  plot.setAutoAddPlottableToLegend(false);
  QCPGraph* graph = plot.addGraph(x_axis, y_axis);
  plot.setAutoAddPlottableToLegend(auto_legend);
  graph->setLayer(kOverlayLayer);
  graph->setAdaptiveSampling(true);
  return graph;
}

void StyleMarkers(QCPGraph& graph, const QColor& colour) {
  graph.setLineStyle(QCPGraph::lsNone);
  const QPen pen(colour, 1);
  graph.setPen(pen);
  graph.setScatterStyle(
      QCPScatterStyle(QCPScatterStyle::ssCircle, pen, Qt::NoBrush, kMarkerPixels));
  // The fitted points are the graph's selection; the plot allows no selecting
  // by the mouse, so nothing else changes it.
  graph.setSelectable(QCP::stDataRange);
  // A new decorator for each graph: the graph takes ownership, deletes its former one, and cannot
  // share it with another graph.
  auto* decorator = new QCPSelectionDecorator;
  decorator->setPen(pen);
  // spAll makes the decorator's whole style count. By default only its pen would, and the selected
  // circles would stay unfilled.
  decorator->setScatterStyle(
      QCPScatterStyle(QCPScatterStyle::ssCircle, pen, QBrush(colour), kMarkerPixels),
      QCPScatterStyle::spAll);
  graph.setSelectionDecorator(decorator);
}

// Many curves' lines one pixel wide: Qt strokes wider aliased lines as
// polygons, which took most of a replot of 1,000 fit lines.
void StyleLine(QCPGraph& graph, const QColor& colour, bool antialiased) {
  graph.setLineStyle(QCPGraph::lsLine);
  graph.setPen(QPen(colour, antialiased ? kFitLineWidth : 1));
  graph.setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
}

}  // namespace

QSharedPointer<QCPGraphDataContainer> MakeOverlayContainer(const std::vector<double>& x,
                                                           const std::vector<double>& y) {
  // The longer vector's surplus is dropped: 5 x and 4 y make 4 points.
  const std::size_t count = std::min(x.size(), y.size());
  QVector<QCPGraphData> data(static_cast<qsizetype>(count));
  for (std::size_t i = 0; i < count; ++i) {
    data[static_cast<qsizetype>(i)] = QCPGraphData(x[i], y[i]);
  }
  auto container = QSharedPointer<QCPGraphDataContainer>::create();
  // The true promises that x ascends, so the container skips sorting; its searches by key rely on
  // that order.
  container->add(data, true);
  return container;
}

// A missing extent is neutral, so a loop can start from none. x from 0 to 2 with top 5, joined
// with x from -1 to 1 with top 3, gives -1 to 2 with top 5.
std::optional<PlotExtent> UnionOf(std::optional<PlotExtent> a, std::optional<PlotExtent> b) {
  if (!a) return b;
  if (!b) return a;
  return PlotExtent{std::min(a->min_x, b->min_x), std::max(a->max_x, b->max_x),
                    std::max(a->max_y, b->max_y)};
}

ChartOverlays::ChartOverlays(QCustomPlot& plot, QCPAxis* x_axis, QCPAxis* y_axis)
    : plot_(plot), x_axis_(x_axis), y_axis_(y_axis) {
  // The layer must exist before AddGraph puts graphs on it by name. It lies below "main", so the
  // overlays are drawn under the graphs there. Layer names are unique: for a second set of
  // overlays on the same plot this call changes nothing and the layer is shared.
  plot_.addLayer(kOverlayLayer, plot_.layer(QStringLiteral("main")), QCustomPlot::limBelow);
}

ChartOverlays::~ChartOverlays() = default;

void ChartOverlays::Remove() {
  for (const Curve& curve : curves_) {
    plot_.removeGraph(curve.markers);
    plot_.removeGraph(curve.line);
  }
  // removeGraph has deleted the graphs, so the entries that refer to them must go too.
  curves_.clear();
}

void ChartOverlays::Set(std::vector<OverlayPoints> curves) {
  Remove();
  Add(std::move(curves));
}

// Appends, so the indices of curves already present stay valid.
void ChartOverlays::Add(std::vector<OverlayPoints> curves) {
  curves_.reserve(curves_.size() + curves.size());
  for (OverlayPoints& points : curves) {
    Curve curve{AddGraph(plot_, x_axis_, y_axis_),
                AddGraph(plot_, x_axis_, y_axis_),
                points.name,
                points.colour,
                ExtentOf(*points.container),
                std::nullopt};
    StyleMarkers(*curve.markers, points.colour);
    StyleLine(*curve.line, points.colour, true);
    // Moved only after ExtentOf has read the container. The graph shares the container instead of
    // copying its points.
    curve.markers->setData(std::move(points.container));
    curves_.push_back(curve);
  }
  // Antialiased() is asked again once the new curves are in, and its answer goes to the earlier
  // curves too; the line style set in the loop is provisional.
  FollowAntialiasingRule();
}

void ChartOverlays::FollowAntialiasingRule() {
  const bool antialiased = Antialiased();
  for (const Curve& curve : curves_) {
    for (QCPGraph* graph : {curve.markers, curve.line}) {
      graph->setAntialiased(antialiased);
      graph->setAntialiasedScatters(antialiased);
    }
    // The line's width depends on the answer as well: 1.5 pixels antialiased, 1 otherwise.
    StyleLine(*curve.line, curve.colour, antialiased);
  }
}

void ChartOverlays::SetColour(std::size_t index, const QColor& colour) {
  if (index >= curves_.size() || curves_[index].colour == colour) return;
  Curve& curve = curves_[index];
  curve.colour = colour;
  // This replaces the selection's decorator, including one set by MarkPoints, but leaves the
  // selection itself, so the same points stay picked out in the new colour.
  StyleMarkers(*curve.markers, colour);
  StyleLine(*curve.line, colour, Antialiased());
}

void ChartOverlays::SetFit(std::size_t index, OverlayFit fit) {
  if (index >= curves_.size()) return;
  Curve& curve = curves_[index];
  const int count = curve.markers->dataCount();
  // The fitted points run from first up to, but not including, last, both held to the data. With
  // 10 points, 4 and 50 select points 4 to 9, while 12 and 50 both become 10 and select nothing.
  const int first =
      static_cast<int>(std::min<std::size_t>(fit.first, static_cast<std::size_t>(count)));
  const int last =
      static_cast<int>(std::min<std::size_t>(fit.last, static_cast<std::size_t>(count)));
  curve.markers->setSelection(first < last ? QCPDataSelection(QCPDataRange(first, last))
                                           : QCPDataSelection());
  const std::size_t line_points = std::min(fit.line_x.size(), fit.line_y.size());
  fit.line_x.resize(line_points);
  fit.line_y.resize(line_points);
  // A line given with descending x is still accepted: false makes setData sort it by x.
  const bool sorted = std::is_sorted(fit.line_x.begin(), fit.line_x.end());
  curve.line->setData(QVector<double>(fit.line_x.begin(), fit.line_x.end()),
                      QVector<double>(fit.line_y.begin(), fit.line_y.end()), sorted);
  // Kept for Extent. Without finite x values it is empty, and the line adds nothing there.
  curve.line_x = FiniteRangeOf(fit.line_x);
}

// Uses the same selection as SetFit, so the later call decides which points are picked out. Here
// they are open circles in the given colour, not filled ones.
void ChartOverlays::MarkPoints(std::size_t index, const QCPDataSelection& points,
                               const QColor& colour) {
  if (index >= curves_.size()) return;
  QCPGraph& markers = *curves_[index].markers;
  const QPen pen(colour, 1);
  auto* decorator = new QCPSelectionDecorator;
  decorator->setPen(pen);
  decorator->setScatterStyle(
      QCPScatterStyle(QCPScatterStyle::ssCircle, pen, Qt::NoBrush, kMarkerPixels),
      QCPScatterStyle::spAll);
  markers.setSelectionDecorator(decorator);
  markers.setSelection(points);
}

std::vector<DrawnSeries> ChartOverlays::Drawn() const {
  std::vector<DrawnSeries> drawn;
  const auto add = [&drawn](const QString& name, const QCPGraph& graph) {
    DrawnSeries series{name.toStdString(), {}};
    series.points.reserve(static_cast<std::size_t>(graph.dataCount()));
    for (auto p = graph.data()->constBegin(); p != graph.data()->constEnd(); ++p) {
      series.points.push_back({p->key, p->value});
    }
    drawn.push_back(std::move(series));
  };
  for (const Curve& curve : curves_) {
    add(curve.name, *curve.markers);
    // The points are listed even when there are none, the line only when it has data: A with a fit
    // and B without give "A", "A fit", "B".
    if (curve.line->dataCount() > 0) add(curve.name + QStringLiteral(" fit"), *curve.line);
  }
  return drawn;
}

std::optional<PlotExtent> ChartOverlays::Extent() const {
  std::optional<PlotExtent> extent;
  for (const Curve& curve : curves_) {
    // A curve without a finite x and y is passed over together with its fit line.
    if (!curve.points_extent) continue;
    extent = UnionOf(extent, curve.points_extent);
    if (curve.line_x) {
      // The line widens x only and reuses the points' top, so a steep fit cannot stretch the y
      // range: points from -2 to 0 with a line to 0.7 give x from -2 to 0.7.
      extent = UnionOf(
          extent, PlotExtent{curve.line_x->lower, curve.line_x->upper, curve.points_extent->max_y});
    }
  }
  return extent;
}

}  // namespace tomvela
