// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/workspace/admittance_chart.h"

namespace tomvela {

AdmittanceChart::AdmittanceChart(AdmittancePlot plot, QWidget* parent)
    : QCustomPlot(parent), plot_(plot) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumSize(120, 90);
  legend->setFont(QFont(font().family(), 7));
  axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignBottom | Qt::AlignLeft);
  Show({});
}

void AdmittanceChart::Show(const analysis::Admittance& admittance) {
  shown_ = admittance;
  clearGraphs();
  DrawAdmittancePlot(shown_, plot_, axisRect(), legend);
  legend->setVisible(plot_ == AdmittancePlot::kCapacitance && graphCount() > 0);
  if (graphCount() > 0) {
    rescaleAxes();
    yAxis->scaleRange(1.1);
  }
  replot(QCustomPlot::rpQueuedReplot);
}

}  // namespace tomvela
