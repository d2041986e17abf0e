// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/workspace/admittance_figure.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "chart/figure_style.h"
#include "chart/fitted_legend.h"
#include "chart/workspace/admittance_plots.h"

namespace tomvela {
namespace {

// The plots in grid, C-f top left. Answers the C-f plot's temperatures,
// the legend's entries.
std::vector<QCPAbstractPlottable*> LayOut(QCPLayoutGrid* grid, QCPAxisRect* c_rect,
                                          const analysis::Admittance& admittance) {
  QCustomPlot* plot = c_rect->parentPlot();
  auto* slope_rect = new QCPAxisRect(plot);
  auto* arrhenius_rect = new QCPAxisRect(plot);
  grid->addElement(0, 1, slope_rect);
  grid->addElement(1, 0, arrhenius_rect);
  // Temperature by temperature, its C-f graph, its slope and its f0, as
  // the figure has always ordered them (an SVG lists its graphs so).
  LabelAdmittanceAxes(AdmittancePlot::kCapacitance, c_rect);
  LabelAdmittanceAxes(AdmittancePlot::kSlope, slope_rect);
  const auto spectra = AdmittanceSeriesOf(admittance, AdmittancePlot::kCapacitance);
  const auto slopes = AdmittanceSeriesOf(admittance, AdmittancePlot::kSlope);
  std::vector<QCPAbstractPlottable*> named;
  std::size_t cross = admittance.temperatures.size();  // the f0 marks follow the slopes
  for (std::size_t i = 0; i < admittance.temperatures.size(); ++i) {
    named.push_back(AddAdmittanceGraph(spectra[i], c_rect));
    AddAdmittanceGraph(slopes[i], slope_rect);
    if (admittance.temperatures[i].usable) AddAdmittanceGraph(slopes.at(cross++), slope_rect);
  }
  DrawAdmittancePlot(admittance, AdmittancePlot::kArrhenius, arrhenius_rect);
  if (admittance.defects) {
    auto* defect_rect = new QCPAxisRect(plot);
    grid->addElement(1, 1, defect_rect);
    DrawAdmittancePlot(admittance, AdmittancePlot::kDefects, defect_rect);
  }
  return named;
}

// The figures' axes, fitted to the data with room around it; beside the
// legend the charts are narrow, and under another figure low: fewer labels,
// apart.
void ScaleToData(const QList<QCPAxisRect*>& rects, int y_ticks) {
  for (QCPAxisRect* rect : rects) {
    StyleFigureAxes(*rect);
    QCPAxis* x = rect->axis(QCPAxis::atBottom);
    QCPAxis* y = rect->axis(QCPAxis::atLeft);
    x->ticker()->setTickCount(4);
    y->ticker()->setTickCount(y_ticks);
    if (y->graphs().isEmpty()) continue;
    x->rescale(true);
    y->rescale(true);
    y->scaleRange(1.2);
    if (x->scaleType() == QCPAxis::stLinear) x->scaleRange(1.2);
  }
}

}  // namespace

AdmittanceFigure::AdmittanceFigure(const analysis::Admittance& admittance, QWidget* parent)
    : QCustomPlot(parent) {
  setAutoAddPlottableToLegend(false);
  setFont(FigureFont(kFigureTextPixels));
  // The temperatures' legend right of the spectra, never over them.
  axisRect()->insetLayout()->remove(legend);
  auto* temperatures_legend = new FittedLegend(plotLayout(), 0, 2, [this] {
    return (viewport().height() - plotLayout()->rowSpacing()) / 2;
  });
  legend = temperatures_legend;
  StyleFigureLegend(*temperatures_legend);
  temperatures_legend->SetEntries(LayOut(plotLayout(), axisRect(), admittance));
  ScaleToData(axisRects(), 5);
}

void AddAdmittancePlots(QCustomPlot* plot, const analysis::Admittance& admittance) {
  auto* grid = new QCPLayoutGrid;
  plot->plotLayout()->addElement(plot->plotLayout()->rowCount(), 0, grid);
  auto* c_rect = new QCPAxisRect(plot);
  grid->addElement(0, 0, c_rect);
  const QList<QCPAxisRect*> before = plot->axisRects();
  const auto named = LayOut(grid, c_rect, admittance);
  // The temperatures' own legend right of these plots.
  // The rows of the plot share its height, and this grid's two rows its own.
  auto* temperatures_legend = new FittedLegend(grid, 0, 2, [plot, grid] {
    const int rows = std::max(plot->plotLayout()->rowCount(), 1);
    return (plot->viewport().height() / rows - grid->rowSpacing()) / 2;
  });
  StyleFigureLegend(*temperatures_legend);
  temperatures_legend->SetEntries(named);
  QList<QCPAxisRect*> added;
  for (QCPAxisRect* rect : plot->axisRects()) {
    if (rect == c_rect || !before.contains(rect)) added.append(rect);
  }
  ScaleToData(added, 3);
  plot->replot(QCustomPlot::rpQueuedReplot);
}

}  // namespace tomvela
