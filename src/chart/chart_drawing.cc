#include "chart/chart_drawing.h"

#include <qcustomplot.h>

#include "chart/characteristic_chart.h"

namespace tomvela {

void DrawChartAt(CharacteristicChart& chart, QCPPainter& painter, QSize layout_size) {
  painter.setMode(QCPPainter::pmNonCosmetic);
  chart.toPainter(&painter, layout_size.width(), layout_size.height());
  // toPainter gives the chart its viewport back but leaves the layout made
  // for the picture's size.
  chart.replot();
}

}  // namespace tomvela
