// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The figure of a batch analysis on one plot, for a picture of the whole run
// (tomvela-cli --plot) and for the analysis window to reuse: on top,
// 1/C²-V [1/uF²] with each curve's points (open markers, the fitted ones
// filled), its fit line and its fitted range shaded, and N(W) [cm⁻³] on a
// logarithmic axis against W [um] with the fitted window shaded; below, when
// there is a series, N (left axis, blue) and Vbi (right axis, red) against T
// [K] or f [Hz] (a logarithmic axis), with the Vbi(T) line when there is one.
// Curves take the overlay palette (measured_overlay.h) in order, and a legend
// names them (up to 8 curves, the palette's distinct colours; past that the
// figure has no legend at all, no shaded ranges, whose dozens of overlapping
// bands of a colour would shade everything alike, and the fit lines of one
// colour are one graph). Axis ranges follow the data.
//
//   AnalysisFigure figure(FigureCurvesOf(files), SeriesPlotOf(series));
//   figure.resize(576, 384);
//   EncodePlotPicture(figure, PictureFormat::kSvg) -> an SVG with the axis labels as text
//   AxisRects(): 2 without a series, 3 with one
//   20,000 curves -> 32 graphs, no items: as cheap as 8 curves

#include <qcustomplot.h>

#include <limits>
#include <optional>
#include <vector>

#include "core/workspace/workspace.h"

namespace tomvela {

class AnalysisFigure : public QCustomPlot {
  Q_OBJECT

 public:
  AnalysisFigure(const std::vector<analysis::FigureCurve>& curves,
                 const std::optional<analysis::SeriesPlot>& series, QWidget* parent = nullptr);

  QCPAxisRect* InverseSquareRect() const { return inverse_square_; }
  QCPAxisRect* ProfileRect() const { return profile_; }
  QCPAxisRect* SeriesRect() const { return series_; }  // null without a series

 private:
  // The curves of one colour: their points, fitted points and N(W) each on
  // one graph; a lone curve its fit line and its two bands, several one
  // line graph for all their fits and no bands.
  void AddCurves(const std::vector<const analysis::FigureCurve*>& curves, const QColor& colour);
  // The fit lines of several curves of one colour, as one plottable.
  void AddSharedFitLines(const std::vector<const analysis::FigureCurve*>& curves,
                         const QColor& colour);
  void ShowSeries(const analysis::SeriesPlot& series);

  QCPAxisRect* inverse_square_;
  QCPAxisRect* profile_;
  QCPAxisRect* series_ = nullptr;
  bool named_in_legend_ = true;
  // The voltages of the fit lines drawn by AddSharedFitLines; empty (lower >
  // upper) when there are none.
  QCPRange shared_lines_v_{std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
};

// The series' part of the figure in rect of plot, which it may have shown
// another series in before (its graphs removed): N (left axis, blue) and Vbi
// (right axis, red) against T or f (logarithmic), the Vbi(T) line dashed;
// the three axes' ranges follow the points.
// A line over rows with extrapolated Vbi is marked so (series_marks.h).
//   DrawSeries(plot, plot->axisRect(), {kFrequency, {1e3, 1e5}, ...})
//     -> "f [Hz]" on a logarithmic axis, 3 graphs
void DrawSeries(QCustomPlot* plot, QCPAxisRect* rect, const analysis::SeriesPlot& series);

}  // namespace tomvela
