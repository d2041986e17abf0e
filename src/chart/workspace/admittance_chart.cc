// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/workspace/admittance_chart.h"

#include <algorithm>

namespace tomvela {

AdmittanceChart::AdmittanceChart(AdmittancePlot plot, QWidget* parent)
    : QCustomPlot(parent), plot_(plot) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumSize(120, 90);
  // Below the cold spectra's low-frequency plateau the chart is empty:
  // the temperatures stand there, two to a row, to keep the legend low.
  legend->setFont(QFont(font().family(), 6));
  legend->setRowSpacing(0);
  axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignBottom | Qt::AlignLeft);
  Show({});
}

void AdmittanceChart::Show(const analysis::Admittance& admittance) {
  shown_ = admittance;
  clearGraphs();
  DrawAdmittancePlot(shown_, plot_, axisRect(), legend);
  legend->setVisible(plot_ == AdmittancePlot::kCapacitance && graphCount() > 0);
  // Two columns, coldest first down the left one (the wrap counts rows here).
  legend->setWrap(std::max(1, (legend->itemCount() + 1) / 2));
  legend->setFillOrder(QCPLayoutGrid::foRowsFirst);
  if (graphCount() > 0) {
    rescaleAxes();
    yAxis->scaleRange(1.1);
    // The end points of a linear axis lie inside it, not on its edge.
    if (xAxis->scaleType() == QCPAxis::stLinear) xAxis->scaleRange(1.1);
  }
  replot(QCustomPlot::rpQueuedReplot);
}

}  // namespace tomvela
