// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/pictures/chart_drawing.h"

#include <qcustomplot.h>

namespace tomvela {

void DrawChartAt(QCustomPlot& chart, QCPPainter& painter, QSize layout_size) {
  painter.setMode(QCPPainter::pmNonCosmetic);
  chart.toPainter(&painter, layout_size.width(), layout_size.height());
  // toPainter gives the chart its viewport back but leaves the layout made
  // for the picture's size.
  chart.replot();
}

}  // namespace tomvela
