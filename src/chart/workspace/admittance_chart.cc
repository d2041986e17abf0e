// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/workspace/admittance_chart.h"

#include <algorithm>

#include "chart/figure_style.h"
#include "chart/fitted_legend.h"

namespace tomvela {

AdmittanceChart::AdmittanceChart(AdmittancePlot plot, QWidget* parent)
    : QCustomPlot(parent), plot_(plot) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumSize(120, 90);
  setFont(FigureFont(kFigureTextPixels));
  // The temperatures stand right of the plot, never over the spectra.
  legend_ = LegendBesidePlot(*this);
  SpaceTicksByWidth(*this);
  StyleFigureAxes(*axisRect());
  Show({});
}

void AdmittanceChart::Show(const analysis::Admittance& admittance) {
  shown_ = admittance;
  legend_->SetEntries({});
  clearGraphs();
  legend_->SetEntries(DrawAdmittancePlot(shown_, plot_, axisRect()));
  if (graphCount() > 0) {
    rescaleAxes();
    yAxis->scaleRange(1.1);
    // The end points of a linear axis lie inside it, not on its edge.
    if (xAxis->scaleType() == QCPAxis::stLinear) xAxis->scaleRange(1.1);
  }
  replot(QCustomPlot::rpQueuedReplot);
}

}  // namespace tomvela
