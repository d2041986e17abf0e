// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one look of the analysis window's charts, their pictures and the batch
// figure (tomvela-cli --plot); the calculator's two charts keep their own
// (characteristic/chart_frame.h). One face, the windows' Gothic; quantities
// named with their units in real superscripts and the micro sign; axis
// labels "name [unit]".
//
//   FigureAxisLabel(FigureQuantity::kInverseSquare) -> "1/C² [µF⁻²]"
//   FigureAxisLabel(FigureQuantity::kDensity)       -> "N [cm⁻³]"
//   FigureFont(12)                                   -> the Gothic at 12 pixels

#include <qcustomplot.h>

#include <QFont>
#include <QString>
#include <array>

namespace tomvela {

enum class FigureQuantity {
  kVoltage,
  kCapacitance,
  kInverseSquare,
  kDepth,
  kDensity,
  kTemperature,
  kFrequency,
  kBuiltInVoltage,
};

inline constexpr std::array kFigureQuantities = {
    FigureQuantity::kVoltage,     FigureQuantity::kCapacitance,    FigureQuantity::kInverseSquare,
    FigureQuantity::kDepth,       FigureQuantity::kDensity,        FigureQuantity::kTemperature,
    FigureQuantity::kFrequency,   FigureQuantity::kBuiltInVoltage,
};

// "1/C²", "µF⁻²"; the label "1/C² [µF⁻²]".
QString QuantityName(FigureQuantity quantity);
QString QuantityUnit(FigureQuantity quantity);
QString FigureAxisLabel(FigureQuantity quantity);

// The face at pixel_size pixels, so that a figure laid out at the picture's
// size in inches writes the same size in the window and in the batch.
QFont FigureFont(int pixel_size);

// Sizes in layout pixels (96 per inch).
inline constexpr int kFigureTextPixels = 12;    // axis labels, tick labels
inline constexpr int kFigureLegendPixels = 11;  // legend entries
// A legend entry's line or marker sample.
inline constexpr int kFigureLegendIconWidth = 20, kFigureLegendIconHeight = 12;

// A share of each linear span left free beside what is drawn, so that no
// point sits on the frame.
inline constexpr double kFigureMargin = 0.05;

// The face of every axis of rect, its labels and its tick labels.
void StyleFigureAxes(QCPAxisRect& rect);

// From each replot on, as many ticks on a linear bottom axis as its rect's
// width holds apart (one per kFigureTickSpacing pixels, at least 2), so that
// a narrow chart's tick labels never run into each other.
//   a rect 240 px wide -> about 3 ticks; 560 px -> about 7
inline constexpr int kFigureTickSpacing = 80;
void SpaceTicksByWidth(QCustomPlot& plot);

class FittedLegend;

// The chart's legend taken out of its axis rect and put beside it, as tall
// as the chart (fitted_legend.h), styled as the figures' legends; the chart
// names its entries itself from then on.
//   LegendBesidePlot(chart) -> chart.legend, in the layout's cell (0, 1)
FittedLegend* LegendBesidePlot(QCustomPlot& plot);

// The legend's face, its samples' size, a white ground and a light frame.
void StyleFigureLegend(QCPLegend& legend);

// A logarithmic axis' range over whole decades, so that its labels (powers
// of ten) tell the values apart, with every value inside them rather than on
// the frame: a value on a power of ten takes the decade beyond it too.
//   (2e15, 3e16) -> (1e15, 1e17);  (1e16, 3e16) -> (1e15, 1e17)
QCPRange WholeDecadesAround(const QCPRange& range);

}  // namespace tomvela
