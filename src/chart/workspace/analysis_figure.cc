// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/workspace/analysis_figure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "chart/overlays/fit_span_band.h"
#include "chart/overlays/measured_overlay.h"
#include "chart/workspace/series_marks.h"

namespace tomvela {
namespace {

using analysis::FigureCurve;
using analysis::SeriesPlot;

constexpr double kFigureMarkerSize = 4;
constexpr std::size_t kFigureLegendCurves = 8;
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

// Room beside the data. A logarithmic N axis spans whole decades, as the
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
      axis->scaleRange(1.1, centre);
    } else {
      axis->setRange(centre - 1, centre + 1);
    }
    return;
  }
  if (axis->axisType() != QCPAxis::atLeft || !(range.lower > 0)) {
    axis->scaleRange(1.1, std::sqrt(range.lower * range.upper));
    return;
  }
  const double low = std::pow(10, std::floor(std::log10(range.lower)));
  double high = std::pow(10, std::ceil(std::log10(range.upper)));
  if (!(high > low)) high = low * 10;
  axis->setRange(low, high);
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
  named_in_legend_ = curves.size() <= kFigureLegendCurves;
  FigureTopRow(this)->addElement(0, 1, profile_);
  inverse_square_->axis(QCPAxis::atBottom)->setLabel(QStringLiteral("V [V]"));
  inverse_square_->axis(QCPAxis::atLeft)->setLabel(QStringLiteral("1/C^2 [1/uF^2]"));
  profile_->axis(QCPAxis::atBottom)->setLabel(QStringLiteral("W [um]"));
  profile_->axis(QCPAxis::atLeft)->setLabel(QStringLiteral("N [cm^-3]"));
  LogarithmicAxis(profile_->axis(QCPAxis::atLeft));
  // The curves of one palette colour share their marker graphs: past 8
  // curves, thousands of graphs of a few points each would cost far more to
  // make and to draw than the few graphs of many points that look the same.
  for (std::size_t colour = 0; colour < std::min(curves.size(), kFigureLegendCurves); ++colour) {
    std::vector<const FigureCurve*> same_colour;
    for (std::size_t i = colour; i < curves.size(); i += kFigureLegendCurves) {
      same_colour.push_back(&curves[i]);
    }
    AddCurves(same_colour, OverlayColour(static_cast<int>(colour)));
  }
  // Past the palette's distinct colours a legend would name curves it cannot
  // tell apart, over most of the chart.
  legend->setVisible(!curves.empty() && named_in_legend_);
  legend->setFont(QFont(font().family(), 6));
  inverse_square_->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
  if (series) ShowSeries(*series);
  rescaleAxes();
  if (shared_lines_v_.lower <= shared_lines_v_.upper) {
    QCPAxis* v = inverse_square_->axis(QCPAxis::atBottom);
    v->setRange(v->range().expanded(shared_lines_v_));
  }
  for (QCPAxisRect* rect : axisRects()) {
    for (QCPAxis* axis : rect->axes()) FigureMargins(axis);
  }
}

void AnalysisFigure::AddCurves(const std::vector<const FigureCurve*>& curves,
                               const QColor& colour) {
  QCPAxis* v = inverse_square_->axis(QCPAxis::atBottom);
  QCPAxis* inv = inverse_square_->axis(QCPAxis::atLeft);
  // One curve's points come in order; several are sorted by the graph.
  const bool sorted = curves.size() == 1;
  FigurePoints all, fitted, profile, shallow_profile;
  for (const FigureCurve* curve : curves) {
    const std::vector<double>& volts = curve->points.voltage;
    if (named_in_legend_) {
      all.Append(volts, curve->points.inv_c2_uf, 0, volts.size());
    } else {
      // Past the legend's curves the open markers leave out the fitted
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
  if (named_in_legend_) {
    points->setName(QString::fromStdString(curves.front()->name));
    points->addToLegend();
  }
  FigureGraph(this, v, inv, colour, QCPScatterStyle::ssCircle, true, false)
      ->setData(fitted.x, fitted.y, sorted);
  if (named_in_legend_) {  // one curve of each colour
    const FigureCurve& curve = *curves.front();
    FigureGraph(this, v, inv, colour, QCPScatterStyle::ssNone, false, true)
        ->setData(FigureVector(curve.fit.line_v), FigureVector(curve.fit.line_inv_c2_uf), true);
    if (curve.fit.last > curve.fit.first && curve.fit.last <= curve.points.voltage.size()) {
      FitSpanBand(this, inverse_square_, v, inv)
          .Show(curve.points.voltage[curve.fit.first], curve.points.voltage[curve.fit.last - 1],
                colour);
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
  // Past the legend's 8 curves a colour's dozens of overlapping translucent
  // bands would shade everything alike; the filled points show each range.
  if (named_in_legend_) {  // one curve of each colour
    FitSpanBand(this, profile_, w, n)
        .Show(curves.front()->fit.window_from_um, curves.front()->fit.window_to_um, colour);
  }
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
  series_ = new QCPAxisRect(this);
  plotLayout()->addElement(1, 0, series_);
  DrawSeries(this, series_, series);
}

void DrawSeries(QCustomPlot* plot, QCPAxisRect* rect, const SeriesPlot& series) {
  const bool by_temperature = series.by == analysis::SeriesBy::kTemperature;
  QCPAxis* x = rect->axis(QCPAxis::atBottom);
  QCPAxis* density = rect->axis(QCPAxis::atLeft);
  QCPAxis* vbi = rect->axis(QCPAxis::atRight);
  vbi->setVisible(true);
  vbi->setTickLabels(true);
  x->setLabel(by_temperature ? QStringLiteral("T [K]") : QStringLiteral("f [Hz]"));
  if (by_temperature) {
    // The same chart may have shown a frequency series before.
    x->setScaleType(QCPAxis::stLinear);
    x->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
    x->setNumberFormat(QStringLiteral("gb"));
    x->setNumberPrecision(6);
  } else {
    LogarithmicAxis(x);
  }
  density->setLabel(QStringLiteral("N [cm^-3]"));
  density->setLabelColor(kFigureDensityColour);
  vbi->setLabel(QStringLiteral("Vbi [V]"));
  vbi->setLabelColor(kFigureVbiColour);
  FigureGraph(plot, x, density, kFigureDensityColour, QCPScatterStyle::ssSquare, true, false)
      ->setData(FigureVector(series.value), FigureVector(series.nd_cm3));
  FigureGraph(plot, x, vbi, kFigureVbiColour, QCPScatterStyle::ssTriangle, true, false)
      ->setData(FigureVector(series.value), FigureVector(series.vbi_v));
  QCPGraph* line =
      FigureGraph(plot, x, vbi, kFigureVbiColour, QCPScatterStyle::ssNone, false, true);
  line->setPen(QPen(kFigureVbiColour, 1, Qt::DashLine));
  line->setData(FigureVector(series.line_t), FigureVector(series.line_vbi));
  if (series.line_over_flagged) MarkLineOverFlagged(rect, line);
  for (QCPAxis* axis : {x, density, vbi}) {
    axis->rescale();
    FigureMargins(axis);
  }
}

}  // namespace tomvela
