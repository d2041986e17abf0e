// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/workspace/workspace_chart.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "chart/cursor_text.h"
#include "chart/figure_style.h"
#include "chart/fitted_legend.h"
#include "chart/overlays/chart_overlays.h"
#include "chart/overlays/drag_bands.h"
#include "chart/overlays/fit_span_band.h"
#include "chart/replot_queue.h"

namespace tomvela {
namespace {

// Draws measured curves in a plot widget and turns mouse movement into a cursor text, a pan or a
// picked span of x. Curves go to the overlays, which own the graphs, and their markers then become
// the legend's entries, so the two lists keep the same order. Changing the curves or the y scale
// sets the axis ranges anew; changing colours, fits or the shaded span leaves the ranges alone and
// only asks for a repaint. A span drag lives in drag_start_x_ from press to release, and while it
// is set mouse moves do not reach QCustomPlot's own panning.
constexpr int kWorkspaceMinWidth = 240;
constexpr int kWorkspaceMinHeight = 180;
constexpr int kWorkspaceMinSpanPixels = 3;
// N(W) points outside the depletion picture, whatever their curve's colour.
const QColor kShallowPointColour(160, 160, 160);
const QString kWorkspaceDragLayer = QStringLiteral("overlay");

QString WorkspaceAxisLabel(const QString& name, const QString& unit) {
  return unit.isEmpty() ? name : name + QStringLiteral(" [") + unit + u']';
}

// The margin is a share of the span, so 0 to 10 with a twentieth gives -0.5 to 10.5. A single
// value has no span: its own size then gives the margin (4 becomes 3.8 to 4.2), and 1e-12 stands
// in at zero, so that the axis never gets an empty range.
QCPRange WorkspacePadded(const QCPRange& range, bool logarithmic) {
  if (logarithmic) return WholeDecadesAround(range);
  double margin = range.size() * kFigureMargin;
  if (margin <= 0) margin = std::max(std::abs(range.lower) * kFigureMargin, 1e-12);
  return QCPRange(range.lower - margin, range.upper + margin);
}

}  // namespace

WorkspaceChart::WorkspaceChart(WorkspaceAxes axes, QWidget* parent)
    : QCustomPlot(parent), axes_(std::move(axes)) {
  SetupLook();
  // The overlays must exist before ShowAutomaticRanges, which every change of the curves also ends
  // in; with no graphs yet it sets the fallback ranges.
  overlays_ = std::make_unique<ChartOverlays>(*this, xAxis, yAxis);
  span_ = std::make_unique<FitSpanBand>(this, axisRect(), xAxis, yAxis);
  drag_band_ = new SpanBand(this);
  ShowAutomaticRanges();
}

// Defined here because the header only declares ChartOverlays and FitSpanBand, and unique_ptr
// needs the whole type to delete it. Both go before the QCustomPlot base, so the plot still exists
// while they are destroyed.
WorkspaceChart::~WorkspaceChart() = default;

void WorkspaceChart::SetupLook() {
  setMinimumSize(kWorkspaceMinWidth, kWorkspaceMinHeight);
  setFont(FigureFont(kFigureTextPixels));
  for (QCPAxis* axis : {xAxis, yAxis}) {
    axis->setLabelFont(FigureFont(kFigureTextPixels));
    axis->setTickLabelFont(FigureFont(kFigureTextPixels));
  }
  xAxis->setLabel(WorkspaceAxisLabel(axes_.x_name, axes_.x_unit));
  yAxis->setLabel(WorkspaceAxisLabel(axes_.y_name, axes_.y_unit));
  // The legend right of the plot, never over the points.
  fitted_legend_ = LegendBesidePlot(*this);
  SpaceTicksByWidth(*this);
  setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
  // A buffered layer has its own paint buffer, so the mouse handlers can replot the drag band
  // without drawing the curves again.
  layer(kWorkspaceDragLayer)->setMode(QCPLayer::lmBuffered);
  // Without tracking, Qt reports moves only while a button is held, and the cursor text would not
  // follow the free mouse.
  setMouseTracking(true);
}

void WorkspaceChart::SetCurves(std::vector<WorkspaceCurve> curves) {
  // Emptied in one layout: each graph's own removal from the legend would
  // lay the rest of it out again.
  fitted_legend_->SetEntries({});
  legend->clearItems();
  overlays_->Set({});
  AppendCurves(std::move(curves));
  ShowAutomaticRanges();
}

void WorkspaceChart::AddCurves(std::vector<WorkspaceCurve> curves) {
  if (curves.empty()) return;  // the ranges as the user left them
  AppendCurves(std::move(curves));
  ShowAutomaticRanges();
}

void WorkspaceChart::AppendCurves(std::vector<WorkspaceCurve> curves) {
  // Taken before the new curves are added: it separates the graphs that keep their names from
  // those that need one.
  const std::size_t first = overlays_->Count();
  std::vector<QString> labels;
  std::vector<OverlayPoints> points;
  for (WorkspaceCurve& curve : curves) {
    labels.push_back(std::move(curve.label));
    points.push_back(std::move(curve.points));
  }
  overlays_->Add(std::move(points));
  std::vector<QCPAbstractPlottable*> entries;
  // The legend takes the whole list, old markers first. With two curves shown and one added, first
  // is 2 and graph 2 gets labels[0].
  for (std::size_t i = 0; i < overlays_->Count(); ++i) {
    QCPGraph* markers = overlays_->Markers(i);
    if (i >= first) markers->setName(labels[i - first]);
    entries.push_back(markers);
  }
  fitted_legend_->SetEntries(std::move(entries));
}

FittedLegend& WorkspaceChart::Legend() const { return *fitted_legend_; }

void WorkspaceChart::SetColours(const std::vector<QColor>& colours) {
  // Surplus colours are ignored, and curves beyond the end of the list keep the colour they have.
  const std::size_t count = std::min(colours.size(), overlays_->Count());
  for (std::size_t i = 0; i < count; ++i) overlays_->SetColour(i, colours[i]);
  MarkForRepaint();
}

void WorkspaceChart::SetFit(std::size_t curve, OverlayFit fit) {
  overlays_->SetFit(curve, std::move(fit));
  MarkForRepaint();
}

void WorkspaceChart::MarkShallowPoints(std::size_t curve, const QCPDataSelection& points) {
  overlays_->MarkPoints(curve, points, kShallowPointColour);
  MarkForRepaint();
}

std::size_t WorkspaceChart::CurveCount() const { return overlays_->Count(); }

void WorkspaceChart::ShowSpan(double from, double to, const QColor& colour) {
  span_->Show(from, to, colour);
  MarkForRepaint();
}

void WorkspaceChart::HideSpan() {
  span_->Hide();
  MarkForRepaint();
}

std::optional<QCPRange> WorkspaceChart::Span() const {
  if (!span_->Visible()) return std::nullopt;
  return span_->Span();
}

void WorkspaceChart::SetSpanHandler(std::function<void(double from, double to)> handler) {
  span_handler_ = std::move(handler);
}

void WorkspaceChart::SetLogarithmic(bool logarithmic) {
  // Setting the scale already in use returns early, so the user's zoom survives.
  if (logarithmic == Logarithmic()) return;
  yAxis->setScaleType(logarithmic ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
  if (logarithmic) {
    yAxis->setTicker(QSharedPointer<QCPAxisTickerLog>::create());
  } else {
    yAxis->setTicker(QSharedPointer<QCPAxisTicker>::create());
  }
  // A linear range may reach zero or below, which a logarithmic axis cannot show, so the range is
  // found again for the new scale.
  ShowAutomaticRanges();
}

bool WorkspaceChart::Logarithmic() const { return yAxis->scaleType() == QCPAxis::stLogarithmic; }

std::vector<DrawnSeries> WorkspaceChart::Drawn() const { return overlays_->Drawn(); }

void WorkspaceChart::SetCursorListener(std::function<void(const QString&)> listener) {
  cursor_.SetListener(std::move(listener));
}

QString WorkspaceChart::Title() const { return axes_.y_name + u'-' + axes_.x_name; }

std::string WorkspaceChart::Csv() const { return DrawnSeriesCsv(axes_.csv_header, Drawn()); }

void WorkspaceChart::ShowAutomaticRanges() {
  bool found_x = false, found_y = false;
  QCPRange x, y;
  // On a logarithmic axis only positive values count; one point at or below zero would otherwise
  // spoil the range.
  const QCP::SignDomain y_domain = Logarithmic() ? QCP::sdPositive : QCP::sdBoth;
  // Joins the ranges of all graphs; the first usable one is taken whole, since the default x and y
  // hold no data. Keys -1 to 0 and 0 to 2 join to -1 to 2.
  for (int i = 0; i < graphCount(); ++i) {
    const QCPGraph* g = graph(i);
    if (g->dataCount() == 0) continue;
    bool ok = false;
    const QCPRange keys = g->getKeyRange(ok, QCP::sdBoth);
    if (ok)
      x = found_x ? QCPRange(std::min(x.lower, keys.lower), std::max(x.upper, keys.upper)) : keys;
    found_x = found_x || ok;
    const QCPRange values = g->getValueRange(ok, y_domain);
    if (ok)
      y = found_y ? QCPRange(std::min(y.lower, values.lower), std::max(y.upper, values.upper))
                  : values;
    found_y = found_y || ok;
  }
  xAxis->setRange(found_x ? WorkspacePadded(x, false) : QCPRange(0, 1));
  // The fallback 1 to 10 is positive, so it suits either scale.
  yAxis->setRange(found_y ? WorkspacePadded(y, Logarithmic()) : QCPRange(1, 10));
  MarkForRepaint();
}

void WorkspaceChart::Refresh() {
  repaint_queued_ = false;
  replot();
}

bool WorkspaceChart::InPlot(QPoint pos) const { return axisRect()->rect().contains(pos); }

void WorkspaceChart::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  // Returning without the base class keeps QCustomPlot from starting a pan. Without a handler or
  // curves, or outside the plot, the press goes on to it.
  if (span_handler_ && event->button() == Qt::LeftButton && InPlot(pos) && CurveCount() > 0) {
    drag_start_x_ = pos.x();
    drag_band_->Show(pos.x(), pos.x(), axisRect()->rect());
    layer(kWorkspaceDragLayer)->replot();
    return;
  }
  QCustomPlot::mousePressEvent(event);
}

void WorkspaceChart::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  ShowCursorAt(pos);
  if (drag_start_x_) {
    drag_band_->Show(*drag_start_x_, pos.x(), axisRect()->rect());
    layer(kWorkspaceDragLayer)->replot();
    return;
  }
  QCustomPlot::mouseMoveEvent(event);
}

void WorkspaceChart::mouseReleaseEvent(QMouseEvent* event) {
  if (!drag_start_x_ || event->button() != Qt::LeftButton) {
    QCustomPlot::mouseReleaseEvent(event);
    return;
  }
  const QRect area = axisRect()->rect();
  // The mouse may be released outside the plot, so both ends are held to its edges.
  const int from_x = std::clamp(*drag_start_x_, area.left(), area.right());
  const int to_x = std::clamp(event->position().toPoint().x(), area.left(), area.right());
  // The drag ends before the width test and the handler, so neither way out leaves it running.
  drag_start_x_.reset();
  drag_band_->setVisible(false);
  layer(kWorkspaceDragLayer)->replot();
  // A click that shakes from pixel 100 to 102 picks nothing; 100 to 103 does.
  if (std::abs(to_x - from_x) < kWorkspaceMinSpanPixels) return;
  const double a = xAxis->pixelToCoord(from_x), b = xAxis->pixelToCoord(to_x);
  // Last: the handler may well replace the curves or the handler itself.
  span_handler_(std::min(a, b), std::max(a, b));
}

void WorkspaceChart::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    ShowAutomaticRanges();
    return;
  }
  QCustomPlot::mouseDoubleClickEvent(event);
}

void WorkspaceChart::leaveEvent(QEvent* event) {
  // This position is outside the axis rectangle, so the cursor text becomes empty.
  ShowCursorAt(QPoint(-1, -1));
  QCustomPlot::leaveEvent(event);
}

void WorkspaceChart::ShowCursorAt(QPoint pos) {
  QString text;
  if (InPlot(pos)) {
    text = CursorValueText(axes_.x_name, xAxis->pixelToCoord(pos.x()), axes_.x_unit) +
           QStringLiteral(",  ") +
           CursorValueText(axes_.y_name, yAxis->pixelToCoord(pos.y()), axes_.y_unit);
  }
  cursor_.Show(text);
}

void WorkspaceChart::MarkForRepaint() { QueueRepaintOnce(this, repaint_queued_); }

}  // namespace tomvela
