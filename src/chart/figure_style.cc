// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/figure_style.h"

#include <algorithm>
#include <cmath>

#include "chart/fitted_legend.h"
#include "chart/japanese_font.h"

namespace tomvela {

// Gives the figures their wording, face, legend look and axis ranges. Names and units are fixed
// per quantity and joined into labels, and fonts combine the family from FigureFontFamily with a
// size in pixels. The styling functions change the object passed in at once, while the tick
// spacing stays connected to the plot and acts before each replot.
QString QuantityName(FigureQuantity quantity) {
  switch (quantity) {
    case FigureQuantity::kVoltage:
      return QStringLiteral("V");
    case FigureQuantity::kCapacitance:
      return QStringLiteral("C");
    case FigureQuantity::kInverseSquare:
      return QStringLiteral("1/C²");
    case FigureQuantity::kDepth:
      return QStringLiteral("W");
    case FigureQuantity::kDensity:
      return QStringLiteral("N");
    case FigureQuantity::kTemperature:
      return QStringLiteral("T");
    case FigureQuantity::kFrequency:
      return QStringLiteral("f");
    case FigureQuantity::kBuiltInVoltage:
      // The last enumerator leaves the switch for the return below, so every path returns; without
      // a default, a compiler can still warn of an enumerator not handled.
      break;
  }
  return QStringLiteral("Vbi");
}

// µ is the micro sign (U+00B5), which faces draw as a unit prefix; the Greek
// mu of some faces stands apart from the F.
QString QuantityUnit(FigureQuantity quantity) {
  switch (quantity) {
    case FigureQuantity::kVoltage:
    case FigureQuantity::kBuiltInVoltage:
      return QStringLiteral("V");
    case FigureQuantity::kCapacitance:
      return QStringLiteral("\u00b5F");
    case FigureQuantity::kInverseSquare:
      return QStringLiteral("\u00b5F\u207b\u00b2");
    case FigureQuantity::kDepth:
      return QStringLiteral("\u00b5m");
    case FigureQuantity::kDensity:
      return QStringLiteral("cm\u207b\u00b3");
    case FigureQuantity::kTemperature:
      return QStringLiteral("K");
    case FigureQuantity::kFrequency:
      break;
  }
  return QStringLiteral("Hz");
}

QString FigureAxisLabel(FigureQuantity quantity) {
  return QuantityName(quantity) + QStringLiteral(" [") + QuantityUnit(quantity) + u']';
}

QFont FigureFont(int pixel_size) {
  QFont font(FigureFontFamily());
  font.setPixelSize(pixel_size);
  return font;
}

void StyleFigureAxes(QCPAxisRect& rect) {
  for (QCPAxis* axis : rect.axes()) {
    axis->setLabelFont(FigureFont(kFigureTextPixels));
    axis->setTickLabelFont(FigureFont(kFigureTextPixels));
  }
}

void SpaceTicksByWidth(QCustomPlot& plot) {
  // The width is the last layout's, which the window's charts have had by
  // the time anything is drawn.
  QObject::connect(&plot, &QCustomPlot::beforeReplot, &plot, [&plot] {
    for (QCPAxisRect* rect : plot.axisRects()) {
      QCPAxis* x = rect->axis(QCPAxis::atBottom);
      // A logarithmic axis keeps its ticker's own count, since its ticks follow powers of the base
      // rather than the width.
      if (x->scaleType() != QCPAxis::stLinear) continue;
      // Integer division: 100 / 80 gives 1, which is raised to 2. The ticker takes the count as a
      // goal and still picks round steps.
      x->ticker()->setTickCount(std::max(2, rect->width() / kFigureTickSpacing));
    }
  });
}

FittedLegend* LegendBesidePlot(QCustomPlot& plot) {
  plot.setAutoAddPlottableToLegend(false);
  // This deletes the plot's own legend. The new one is assigned to plot.legend below so that the
  // plot's legend handling, such as dropping the item of a removed plottable, reaches it.
  plot.axisRect()->insetLayout()->remove(plot.legend);
  auto* beside =
      new FittedLegend(plot.plotLayout(), 0, 1, [&plot] { return plot.viewport().height(); });
  plot.legend = beside;
  StyleFigureLegend(*beside);
  return beside;
}

void StyleFigureLegend(QCPLegend& legend) {
  // Font, icon height, row spacing and vertical margins decide how many rows FittedLegend fits:
  // with rows 15 pixels high in 200 pixels, (200 - 6 + 1) / (15 + 1) gives 12.
  legend.setFont(FigureFont(kFigureLegendPixels));
  legend.setIconSize(kFigureLegendIconWidth, kFigureLegendIconHeight);
  legend.setIconTextPadding(4);
  legend.setRowSpacing(1);
  legend.setColumnSpacing(10);
  legend.setMargins(QMargins(5, 3, 5, 3));
  legend.setBrush(Qt::white);
  legend.setBorderPen(QPen(QColor(190, 190, 190)));
}

QCPRange WholeDecadesAround(const QCPRange& range) {
  // A hundredth of a decade: a value a rounding away from a power of ten
  // still takes the decade beyond.
  constexpr double kClear = 0.01;
  // Both ends must be above zero for log10 to be finite. The clearance also acts near a power of
  // ten: an upper end of 9.9e16 has log10 16.996, plus 0.01 is past 17, so the range ends at 1e18.
  const double low = std::pow(10.0, std::floor(std::log10(range.lower) - kClear));
  double high = std::pow(10.0, std::ceil(std::log10(range.upper) + kClear));
  if (!(high > low)) high = low * 10;
  return QCPRange(low, high);
}

}  // namespace tomvela
