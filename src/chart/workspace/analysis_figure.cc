// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/workspace/analysis_figure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "chart/figure_style.h"
#include "chart/fitted_legend.h"
#include "chart/overlays/fit_span_band.h"
#include "chart/overlays/measured_overlay.h"
#include "chart/workspace/series_marks.h"

namespace tomvela {
namespace {

using analysis::FigureCurve;
using analysis::SeriesPlot;

constexpr double kFigureMarkerSize = 5;
// Past this many curves the curves of one colour share their graphs, and the
// ramp's colours are rounded to kFigureRampSteps.
constexpr std::size_t kFigureSeparateCurves = 24;
constexpr double kFigureRampSteps = 16;
const QColor kFigureDensityColour(31, 119, 180);
const QColor kFigureVbiColour(214, 39, 40);
// N(W) points within 3 Debye lengths of the surface, outside the depletion
// picture: hollow and grey whatever their curve's colour.
const QColor kFigureShallowColour(160, 160, 160);

QVector<double> FigureVector(const std::vector<double>& values) {
  return QVector<double>(values.begin(), values.end());
}

// Points of several curves gathered for one graph.
struct FigurePoints {
  QVector<double> x, y;
  void Append(const std::vector<double>& xs, const std::vector<double>& ys, std::size_t first,
              std::size_t last) {
    last = std::min({last, xs.size(), ys.size()});
    for (std::size_t i = first; i < last; ++i) {
      x.push_back(xs[i]);
      y.push_back(ys[i]);
    }
  }
};

QCPGraph* FigureGraph(QCustomPlot* plot, QCPAxis* x, QCPAxis* y, const QColor& colour,
                      QCPScatterStyle::ScatterShape shape, bool filled, bool line) {
  QCPGraph* graph = plot->addGraph(x, y);
  graph->setPen(line ? QPen(colour, 1.2) : QPen(colour));
  graph->setLineStyle(line ? QCPGraph::lsLine : QCPGraph::lsNone);
  if (shape != QCPScatterStyle::ssNone) {
    graph->setScatterStyle(
        QCPScatterStyle(shape, colour, filled ? colour : Qt::white, kFigureMarkerSize));
  }
  graph->removeFromLegend();
  return graph;
}

void LogarithmicAxis(QCPAxis* axis) {
  axis->setScaleType(QCPAxis::stLogarithmic);
  axis->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
  axis->setNumberFormat(QStringLiteral("eb"));
  axis->setNumberPrecision(0);
}

// Room beside the data, a tenth of each span either way, so that no point
// sits on the frame. A logarithmic N axis spans whole decades, as the
// profile chart's does, so that its labels (powers of ten) tell the values
// apart; a nearly flat value (Vbi of one junction at several frequencies)
// gets 5 % either way rather than labels that all read the same.
void FigureMargins(QCPAxis* axis) {
  const QCPRange range = axis->range();
  if (axis->scaleType() == QCPAxis::stLinear) {
    const double centre = range.center();
    if (range.size() < 0.02 * std::fabs(centre)) {
      axis->setRange(centre - 0.05 * std::fabs(centre), centre + 0.05 * std::fabs(centre));
    } else if (range.size() > 0) {
      axis->scaleRange(1 + 4 * kFigureMargin, centre);
    } else {
      axis->setRange(centre - 1, centre + 1);
    }
    return;
  }
  if (axis->axisType() != QCPAxis::atLeft || !(range.lower > 0)) {
    axis->scaleRange(1 + 4 * kFigureMargin, std::sqrt(range.lower * range.upper));
    return;
  }
  axis->setRange(WholeDecadesAround(range));
}

// Each curve's colour: its place on the ramp of the curves' T or f, else
// the palette's colour of its place. Past kFigureSeparateCurves the ramp
// comes in steps, so that the curves share a few colours and their graphs.
QColor FigureColour(const FigureCurve& curve, std::size_t index, bool stepped) {
  if (!curve.ramp_position) return OverlayColour(static_cast<int>(index % 8));
  const double position = *curve.ramp_position;
  return RampColour(stepped ? std::round(position * kFigureRampSteps) / kFigureRampSteps
                            : position);
}

// Bars of ±sigma on each point of graph (values its points' values), in its
// colour; on a logarithmic axis a bar stops short of zero.
void FigureErrorBars(QCPGraph* graph, const std::vector<double>& values,
                     const std::vector<double>& sigma, bool positive) {
  QVector<double> below, above;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double error = i < sigma.size() && std::isfinite(sigma[i]) ? std::fabs(sigma[i]) : 0;
    above.push_back(error);
    below.push_back(positive ? std::min(error, 0.9 * std::fabs(values[i])) : error);
  }
  auto* bars = new QCPErrorBars(graph->keyAxis(), graph->valueAxis());
  bars->setDataPlottable(graph);
  bars->setData(below, above);
  bars->setPen(QPen(graph->pen().color(), 1));
  bars->setWhiskerWidth(5);
  bars->removeFromLegend();
}

// The plot's own rectangle in a row of two beside a new one, above the
// series' row.
QCPLayoutGrid* FigureTopRow(QCustomPlot* plot) {
  QCPAxisRect* first = plot->axisRect();
  plot->plotLayout()->take(first);
  plot->plotLayout()->simplify();
  auto* row = new QCPLayoutGrid;
  plot->plotLayout()->addElement(0, 0, row);
  row->addElement(0, 0, first);
  return row;
}

}  // namespace

AnalysisFigure::AnalysisFigure(const std::vector<FigureCurve>& curves,
                               const std::optional<SeriesPlot>& series, QWidget* parent)
    : QCustomPlot(parent), inverse_square_(axisRect()), profile_(new QCPAxisRect(this)) {
  // Graphs reach the legend only when named there: each removal from it lays
  // the whole legend out again, which made a figure of n curves cost n².
  setAutoAddPlottableToLegend(false);
  setFont(FigureFont(kFigureTextPixels));
  separate_ = curves.size() <= kFigureSeparateCurves;
  QCPLayoutGrid* top = FigureTopRow(this);
  top->addElement(0, 1, profile_);
  // The legend right of the two charts, as tall as their row.
  inverse_square_->insetLayout()->remove(legend);
  curves_legend_ = new FittedLegend(top, 0, 2, [this] { return RowHeight(); });
  legend = curves_legend_;
  StyleFigureLegend(*curves_legend_);
  inverse_square_->axis(QCPAxis::atBottom)->setLabel(FigureAxisLabel(FigureQuantity::kVoltage));
  inverse_square_->axis(QCPAxis::atLeft)->setLabel(FigureAxisLabel(FigureQuantity::kInverseSquare));
  profile_->axis(QCPAxis::atBottom)->setLabel(FigureAxisLabel(FigureQuantity::kDepth));
  profile_->axis(QCPAxis::atLeft)->setLabel(FigureAxisLabel(FigureQuantity::kDensity));
  LogarithmicAxis(profile_->axis(QCPAxis::atLeft));
  // Fewer ticks than alone: beside the legend the charts are narrow, and
  // five labels such as "-1.5" would run into each other.
  for (QCPAxisRect* rect : {inverse_square_, profile_}) {
    rect->axis(QCPAxis::atBottom)->ticker()->setTickCount(4);
  }
  // Up to kFigureSeparateCurves, each curve its own graphs, line and ranges.
  // Past them the curves of one colour share their marker graphs: thousands
  // of graphs of a few points each would cost far more to make and to draw
  // than the few graphs of many points that look the same.
  std::vector<QColor> colours;
  std::vector<std::vector<const FigureCurve*>> groups;
  std::map<QRgb, std::size_t> group_of_colour;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const QColor colour = FigureColour(curves[i], i, !separate_);
    const auto [place, added] = group_of_colour.emplace(colour.rgb(), groups.size());
    if (separate_ || added) {
      colours.push_back(colour);
      groups.emplace_back();
    }
    groups[separate_ ? groups.size() - 1 : place->second].push_back(&curves[i]);
  }
  std::vector<QCPAbstractPlottable*> entries;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    QCPGraph* points = AddCurves(groups[i], colours[i]);
    if (separate_) entries.push_back(points);
  }
  // Past kFigureSeparateCurves a legend would name graphs of many curves.
  curves_legend_->SetEntries(std::move(entries));
  if (series) ShowSeries(*series);
  rescaleAxes();
  if (shared_lines_v_.lower <= shared_lines_v_.upper) {
    QCPAxis* v = inverse_square_->axis(QCPAxis::atBottom);
    v->setRange(v->range().expanded(shared_lines_v_));
  }
  for (QCPAxisRect* rect : axisRects()) {
    StyleFigureAxes(*rect);
    for (QCPAxis* axis : rect->axes()) FigureMargins(axis);
  }
}

int AnalysisFigure::RowHeight() const {
  const int rows = plotLayout()->rowCount();
  return (viewport().height() - (rows - 1) * plotLayout()->rowSpacing()) / std::max(rows, 1);
}

QCPGraph* AnalysisFigure::AddCurves(const std::vector<const FigureCurve*>& curves,
                                    const QColor& colour) {
  QCPAxis* v = inverse_square_->axis(QCPAxis::atBottom);
  QCPAxis* inv = inverse_square_->axis(QCPAxis::atLeft);
  // One curve's points come in order; several are sorted by the graph.
  const bool sorted = curves.size() == 1;
  FigurePoints all, fitted, profile, shallow_profile;
  for (const FigureCurve* curve : curves) {
    const std::vector<double>& volts = curve->points.voltage;
    if (separate_) {
      all.Append(volts, curve->points.inv_c2_uf, 0, volts.size());
    } else {
      // Past the separate curves the open markers leave out the fitted
      // points, which their filled markers cover anyway: drawing each marker
      // once saves much of a figure of thousands of curves.
      all.Append(volts, curve->points.inv_c2_uf, 0, std::min(curve->fit.first, volts.size()));
      all.Append(volts, curve->points.inv_c2_uf, curve->fit.last, volts.size());
    }
    fitted.Append(curve->points.voltage, curve->points.inv_c2_uf, curve->fit.first,
                  curve->fit.last);
    const std::vector<double>& depth = curve->points.depth_um;
    for (std::size_t i = 0; i < depth.size() && i < curve->points.density_cm3.size(); ++i) {
      const bool marked = i < curve->points.debye_shallow.size() && curve->points.debye_shallow[i];
      (marked ? shallow_profile : profile).Append(depth, curve->points.density_cm3, i, i + 1);
    }
  }
  QCPGraph* points = FigureGraph(this, v, inv, colour, QCPScatterStyle::ssCircle, false, false);
  points->setData(all.x, all.y, sorted);
  points->setName(QString::fromStdString(curves.front()->name));
  FigureGraph(this, v, inv, colour, QCPScatterStyle::ssCircle, true, false)
      ->setData(fitted.x, fitted.y, sorted);
  if (separate_) {
    const FigureCurve& curve = *curves.front();
    FigureGraph(this, v, inv, colour, QCPScatterStyle::ssNone, false, true)
        ->setData(FigureVector(curve.fit.line_v), FigureVector(curve.fit.line_inv_c2_uf), true);
    // Outlined: filled, several overlapping ranges would shade alike.
    if (curve.fit.last > curve.fit.first && curve.fit.last <= curve.points.voltage.size()) {
      FitSpanBand(this, inverse_square_, v, inv)
          .ShowOutline(curve.points.voltage[curve.fit.first],
                       curve.points.voltage[curve.fit.last - 1], colour);
    }
  } else {
    AddSharedFitLines(curves, colour);
  }
  QCPAxis* w = profile_->axis(QCPAxis::atBottom);
  QCPAxis* n = profile_->axis(QCPAxis::atLeft);
  FigureGraph(this, w, n, colour, QCPScatterStyle::ssCircle, false, false)
      ->setData(profile.x, profile.y);  // W runs against V: sorted here
  // Points within 3 Debye lengths of the surface, grey: outside the
  // depletion approximation.
  if (!shallow_profile.x.isEmpty()) {
    FigureGraph(this, w, n, kFigureShallowColour, QCPScatterStyle::ssCircle, false, false)
        ->setData(shallow_profile.x, shallow_profile.y);
  }
  // Past the separate curves a colour's dozens of outlines would cover the
  // chart; the filled points show each range.
  if (separate_) {
    FitSpanBand(this, profile_, w, n)
        .ShowOutline(curves.front()->fit.window_from_um, curves.front()->fit.window_to_um, colour);
  }
  return points;
}

void AnalysisFigure::AddSharedFitLines(const std::vector<const FigureCurve*>& curves,
                                       const QColor& colour) {
  // One graph draws every line of the colour in the curves' order (sorted by
  // voltage, the end of one line would join the start of the next), broken
  // by a point without a value, which QCPGraph draws as a gap. (A QCPCurve
  // drops such points and strokes all the lines as one polyline, which costs
  // far more to fill.)
  QVector<double> x, y;
  for (const FigureCurve* curve : curves) {
    const std::size_t count = std::min(curve->fit.line_v.size(), curve->fit.line_inv_c2_uf.size());
    if (count == 0) continue;
    if (!x.isEmpty()) {
      x.push_back(x.back());
      y.push_back(std::numeric_limits<double>::quiet_NaN());
    }
    for (std::size_t i = 0; i < count; ++i) {
      x.push_back(curve->fit.line_v[i]);
      y.push_back(curve->fit.line_inv_c2_uf[i]);
      shared_lines_v_.lower = std::min(shared_lines_v_.lower, curve->fit.line_v[i]);
      shared_lines_v_.upper = std::max(shared_lines_v_.upper, curve->fit.line_v[i]);
    }
  }
  QCPGraph* lines = FigureGraph(this, inverse_square_->axis(QCPAxis::atBottom),
                                inverse_square_->axis(QCPAxis::atLeft), colour,
                                QCPScatterStyle::ssNone, false, true);
  // Unsorted keys: adaptive sampling would take them as sorted, and the
  // graph's key range is its first and last key (the constructor widens the
  // axis to every line's instead).
  lines->setAdaptiveSampling(false);
  // Thousands of antialiased strokes of width 1.2, each filled as a polygon,
  // took most of a figure's time; thinner aliased lines fill far faster.
  lines->setPen(QPen(colour, 1));
  lines->setAntialiased(false);
  lines->setData(x, y, true);
}

void AnalysisFigure::ShowSeries(const SeriesPlot& series) {
  auto* row = new QCPLayoutGrid;
  plotLayout()->addElement(1, 0, row);
  series_ = new QCPAxisRect(this);
  row->addElement(0, 0, series_);
  series_legend_ = new FittedLegend(row, 0, 1, [this] { return RowHeight(); });
  StyleFigureLegend(*series_legend_);
  series_legend_->SetEntries(DrawSeries(this, series_, series));
}

std::vector<QCPAbstractPlottable*> DrawSeries(QCustomPlot* plot, QCPAxisRect* rect,
                                              const SeriesPlot& series) {
  const bool by_temperature = series.by == analysis::SeriesBy::kTemperature;
  QCPAxis* x = rect->axis(QCPAxis::atBottom);
  QCPAxis* density = rect->axis(QCPAxis::atLeft);
  QCPAxis* vbi = rect->axis(QCPAxis::atRight);
  vbi->setVisible(true);
  vbi->setTickLabels(true);
  x->setLabel(FigureAxisLabel(by_temperature ? FigureQuantity::kTemperature
                                             : FigureQuantity::kFrequency));
  if (by_temperature) {
    // The same chart may have shown a frequency series before.
    x->setScaleType(QCPAxis::stLinear);
    x->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
    x->setNumberFormat(QStringLiteral("gb"));
    x->setNumberPrecision(6);
  } else {
    LogarithmicAxis(x);
  }
  density->setLabel(FigureAxisLabel(FigureQuantity::kDensity));
  density->setLabelColor(kFigureDensityColour);
  vbi->setLabel(FigureAxisLabel(FigureQuantity::kBuiltInVoltage));
  vbi->setLabelColor(kFigureVbiColour);
  QCPGraph* n =
      FigureGraph(plot, x, density, kFigureDensityColour, QCPScatterStyle::ssSquare, true, false);
  n->setData(FigureVector(series.value), FigureVector(series.nd_cm3));
  n->setName(QuantityName(FigureQuantity::kDensity));
  // Below zero N has no place on its logarithmic axis: the bar stops short of it.
  FigureErrorBars(n, series.nd_cm3, series.nd_sigma_cm3, true);
  QCPGraph* v =
      FigureGraph(plot, x, vbi, kFigureVbiColour, QCPScatterStyle::ssTriangle, true, false);
  v->setData(FigureVector(series.value), FigureVector(series.vbi_v));
  v->setName(QuantityName(FigureQuantity::kBuiltInVoltage));
  FigureErrorBars(v, series.vbi_v, series.vbi_sigma_v, false);
  std::vector<QCPAbstractPlottable*> entries = {n, v};
  if (!series.line_t.empty()) {
    QCPGraph* line =
        FigureGraph(plot, x, vbi, kFigureVbiColour, QCPScatterStyle::ssNone, false, true);
    line->setPen(QPen(kFigureVbiColour, 1, Qt::DashLine));
    line->setData(FigureVector(series.line_t), FigureVector(series.line_vbi));
    line->setName(QuantityName(FigureQuantity::kBuiltInVoltage) + QStringLiteral("(T)"));
    if (series.line_over_flagged) MarkLineOverFlagged(rect, line);
    entries.push_back(line);
  }
  StyleFigureAxes(*rect);
  for (QCPAxis* axis : {x, density, vbi}) {
    axis->rescale();
    FigureMargins(axis);
  }
  return entries;
}

}  // namespace tomvela