// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/workspace/admittance_figure.h"

#include "chart/workspace/admittance_plots.h"

namespace tomvela {
namespace {

// The plots in grid, C-f top left; the C-f plot's temperatures in legend
// (none: a legend of their own in its corner).
void LayOut(QCPLayoutGrid* grid, QCPAxisRect* c_rect, const analysis::Admittance& admittance,
            QCPLegend* legend) {
  QCustomPlot* plot = c_rect->parentPlot();
  auto* slope_rect = new QCPAxisRect(plot);
  auto* arrhenius_rect = new QCPAxisRect(plot);
  grid->addElement(0, 1, slope_rect);
  grid->addElement(1, 0, arrhenius_rect);
  if (!legend) {
    legend = new QCPLegend;
    c_rect->insetLayout()->addElement(legend, Qt::AlignBottom | Qt::AlignLeft);
    legend->setLayer(QStringLiteral("legend"));
    legend->setFont(QFont(plot->font().family(), 6));
    legend->setVisible(!admittance.temperatures.empty());
  }
  // Temperature by temperature, its C-f graph, its slope and its f0, as
  // the figure has always ordered them (an SVG lists its graphs so).
  LabelAdmittanceAxes(AdmittancePlot::kCapacitance, c_rect);
  LabelAdmittanceAxes(AdmittancePlot::kSlope, slope_rect);
  const auto spectra = AdmittanceSeriesOf(admittance, AdmittancePlot::kCapacitance);
  const auto slopes = AdmittanceSeriesOf(admittance, AdmittancePlot::kSlope);
  std::size_t cross = admittance.temperatures.size();  // the f0 marks follow the slopes
  for (std::size_t i = 0; i < admittance.temperatures.size(); ++i) {
    AddAdmittanceGraph(spectra[i], c_rect, legend);
    AddAdmittanceGraph(slopes[i], slope_rect);
    if (admittance.temperatures[i].usable) AddAdmittanceGraph(slopes.at(cross++), slope_rect);
  }
  DrawAdmittancePlot(admittance, AdmittancePlot::kArrhenius, arrhenius_rect);
  if (admittance.defects) {
    auto* defect_rect = new QCPAxisRect(plot);
    grid->addElement(1, 1, defect_rect);
    DrawAdmittancePlot(admittance, AdmittancePlot::kDefects, defect_rect);
  }
}

void ScaleToData(QCustomPlot* plot, const QList<QCPAxisRect*>& rects) {
  for (QCPAxisRect* rect : rects) {
    bool found = false;
    for (QCPAxis* axis : {rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft)}) {
      axis->rescale(true);
      found = found || !axis->graphs().isEmpty();
    }
    if (found) rect->axis(QCPAxis::atLeft)->scaleRange(1.1);
  }
  plot->replot(QCustomPlot::rpQueuedReplot);
}

}  // namespace

AdmittanceFigure::AdmittanceFigure(const analysis::Admittance& admittance, QWidget* parent)
    : QCustomPlot(parent) {
  LayOut(plotLayout(), axisRect(), admittance, legend);
  legend->setVisible(!admittance.temperatures.empty());
  legend->setFont(QFont(font().family(), 6));
  axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignBottom | Qt::AlignLeft);
  rescaleAxes();
  for (QCPAxisRect* rect : axisRects()) rect->axis(QCPAxis::atLeft)->scaleRange(1.1);
}

void AddAdmittancePlots(QCustomPlot* plot, const analysis::Admittance& admittance) {
  auto* grid = new QCPLayoutGrid;
  plot->plotLayout()->addElement(plot->plotLayout()->rowCount(), 0, grid);
  auto* c_rect = new QCPAxisRect(plot);
  grid->addElement(0, 0, c_rect);
  const QList<QCPAxisRect*> before = plot->axisRects();
  LayOut(grid, c_rect, admittance, nullptr);
  QList<QCPAxisRect*> added;
  for (QCPAxisRect* rect : plot->axisRects()) {
    if (rect == c_rect || !before.contains(rect)) added.append(rect);
  }
  ScaleToData(plot, added);
}

}  // namespace tomvela
