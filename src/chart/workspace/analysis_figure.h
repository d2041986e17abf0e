// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The figure of a batch analysis on one plot, for a picture of the whole run
// (tomvela-cli --plot) and for the analysis window to reuse, in the
// analysis window's style (figure_style.h): on top, 1/C²-V [µF⁻²] with each
// curve's points (open markers, the fitted ones filled), its fit line and
// its fitted range outlined, and N(W) [cm⁻³] on a logarithmic axis against
// W [µm] with the fitted window outlined; right of them a legend of the
// curves, "file, T" (fitted_legend.h: never over the data, cut with "… and
// N more" when long); below, when there is a series, N (left axis, blue) and
// Vbi (right axis, red) against T [K] or f [Hz] (a logarithmic axis), with
// their error bars, the Vbi(T) line when there is one, and their legend.
// Curves take the ramp by T or f as the window does (RampColour), else the
// overlay palette (measured_overlay.h) in order. Past 24 curves the ramp
// comes in 16 steps, the curves of one colour share their graphs and one
// line graph for their fits, with no outlines and no legend: a legend would
// name graphs of many curves. Axis ranges follow the data, with room beside
// it.
//
//   AnalysisFigure figure(FigureCurvesOf(files), SeriesPlotOf(series));
//   figure.resize(576, 384);
//   EncodePlotPicture(figure, PictureFormat::kSvg) -> an SVG with the axis labels as text
//   AxisRects(): 2 without a series, 3 with one
//   20,000 curves on a ramp -> at most 17 colours of 4 graphs, no items

#include <qcustomplot.h>

#include <limits>
#include <optional>
#include <vector>

#include "core/workspace/workspace.h"

namespace tomvela {

class FittedLegend;

class AnalysisFigure : public QCustomPlot {
  Q_OBJECT

 public:
  AnalysisFigure(const std::vector<analysis::FigureCurve>& curves,
                 const std::optional<analysis::SeriesPlot>& series, QWidget* parent = nullptr);

  QCPAxisRect* InverseSquareRect() const { return inverse_square_; }
  QCPAxisRect* ProfileRect() const { return profile_; }
  QCPAxisRect* SeriesRect() const { return series_; }  // null without a series
  FittedLegend& CurvesLegend() const { return *curves_legend_; }
  FittedLegend* SeriesLegend() const { return series_legend_; }  // null without a series

 private:
  // The curves of one colour: their points, fitted points and N(W) each on
  // one graph; a separate curve its fit line and its two outlines, several
  // one line graph for all their fits and no outlines. Answers the points'
  // graph, the legend's entry.
  QCPGraph* AddCurves(const std::vector<const analysis::FigureCurve*>& curves,
                      const QColor& colour);
  // The fit lines of several curves of one colour, as one plottable.
  void AddSharedFitLines(const std::vector<const analysis::FigureCurve*>& curves,
                         const QColor& colour);
  void ShowSeries(const analysis::SeriesPlot& series);
  // The height of a row of charts.
  int RowHeight() const;

  QCPAxisRect* inverse_square_;
  QCPAxisRect* profile_;
  QCPAxisRect* series_ = nullptr;
  FittedLegend* curves_legend_ = nullptr;  // the plot owns the legends
  FittedLegend* series_legend_ = nullptr;
  bool separate_ = true;
  // The voltages of the fit lines drawn by AddSharedFitLines; empty (lower >
  // upper) when there are none.
  QCPRange shared_lines_v_{std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
};

// The series' part of the figure in rect of plot, which it may have shown
// another series in before (its plottables removed): N (left axis, blue) and
// Vbi (right axis, red) against T or f (logarithmic), each with ±σ error
// bars, the Vbi(T) line dashed; the three axes' ranges follow the points and
// their bars, with room beside them. Answers the legend's entries, named
// "N", "Vbi" and "Vbi(T)" (the line, when there is one).
// A line over rows with extrapolated Vbi is marked so (series_marks.h).
//   DrawSeries(plot, plot->axisRect(), {kFrequency, {1e3, 1e5}, ...})
//     -> "f [Hz]" on a logarithmic axis, 3 graphs, 2 error bars; entries N, Vbi
std::vector<QCPAbstractPlottable*> DrawSeries(QCustomPlot* plot, QCPAxisRect* rect,
                                              const analysis::SeriesPlot& series);

}  // namespace tomvela
