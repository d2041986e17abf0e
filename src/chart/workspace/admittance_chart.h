// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One plot of an admittance spectroscopy (admittance_plots.h) as a chart of
// the analysis window's C-f page, saved and copied like its other charts
// (savable_chart.h). The C-f chart names its temperatures in a legend.
//
//   AdmittanceChart chart(AdmittancePlot::kArrhenius);
//   chart.Show(admittance of 123, 143, 163 K usable)
//     -> 3 points and the line; Title() "Arrhenius";
//        Csv() "1/kT [1/eV],ln(w0/T^2) [ln(1/(s K^2))],series\n…"

#include <qcustomplot.h>

#include <QString>
#include <string>

#include "chart/pictures/savable_chart.h"
#include "chart/workspace/admittance_plots.h"
#include "core/admittance/admittance.h"

namespace tomvela {

class FittedLegend;

class AdmittanceChart : public QCustomPlot, public SavableChart {
  Q_OBJECT

 public:
  explicit AdmittanceChart(AdmittancePlot plot, QWidget* parent = nullptr);

  // Replaces what the chart shows and replots.
  void Show(const analysis::Admittance& admittance);

  QCustomPlot& Plot() override { return *this; }
  QString Title() const override { return AdmittancePlotTitle(plot_); }
  std::string Csv() const override { return AdmittancePlotCsv(shown_, plot_); }

 private:
  const AdmittancePlot plot_;
  analysis::Admittance shown_;
  FittedLegend* legend_ = nullptr;  // the plot's legend, beside the axes
};

}  // namespace tomvela
