// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/workspace/admittance_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "chart/figure_style.h"
#include "chart/fitted_legend.h"
#include "chart/overlays/measured_overlay.h"

namespace tomvela {
namespace {

using analysis::Admittance;
using analysis::TemperatureSpectrum;

constexpr double kNano = 1e9;

QCPGraph* Graph(QCPAxisRect* rect, const QColor& colour, bool line,
                QCPScatterStyle::ScatterShape shape = QCPScatterStyle::ssNone) {
  QCPGraph* graph = rect->parentPlot()->addGraph(rect->axis(QCPAxis::atBottom),
                                                 rect->axis(QCPAxis::atLeft));
  graph->setPen(QPen(colour, 1.2));
  graph->setLineStyle(line ? QCPGraph::lsLine : QCPGraph::lsNone);
  if (shape != QCPScatterStyle::ssNone) graph->setScatterStyle(QCPScatterStyle(shape, colour, 6));
  graph->removeFromLegend();
  return graph;
}

void LogarithmicX(QCPAxisRect* rect) {
  QCPAxis* axis = rect->axis(QCPAxis::atBottom);
  axis->setScaleType(QCPAxis::stLogarithmic);
  axis->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
  axis->setNumberFormat(QStringLiteral("eb"));
  axis->setNumberPrecision(0);
}

void Labels(QCPAxisRect* rect, const char* x, const char* y) {
  rect->axis(QCPAxis::atBottom)->setLabel(QString::fromUtf8(x));
  rect->axis(QCPAxis::atLeft)->setLabel(QString::fromUtf8(y));
}

// The temperature's place on the colour ramp, coldest 0 and warmest 1.
double RampPosition(const Admittance& a, const TemperatureSpectrum& t) {
  const double low = a.temperatures.front().temperature_k;
  const double high = a.temperatures.back().temperature_k;
  return high > low ? (t.temperature_k - low) / (high - low) : 0.0;
}

// Answers each temperature's C(f) graph, the legend's entries.
std::vector<QCPAbstractPlottable*> DrawSpectra(const Admittance& a, QCPAxisRect* c_rect,
                                               QCPAxisRect* slope_rect) {
  std::vector<QCPAbstractPlottable*> spectra;
  for (const TemperatureSpectrum& t : a.temperatures) {
    const QColor colour = RampColour(RampPosition(a, t));
    QVector<double> f, c, grid, d;
    for (const analysis::SpectrumPoint& p : t.points) {
      f.push_back(p.frequency_hz);
      c.push_back(p.capacitance_f * kNano);
    }
    for (std::size_t i = 0; i < t.step.slope.frequency_hz.size(); ++i) {
      grid.push_back(t.step.slope.frequency_hz[i]);
      d.push_back(t.step.slope.minus_slope_f[i] * kNano);
    }
    QCPGraph* spectrum = Graph(c_rect, colour, true);
    spectrum->setData(f, c, true);
    spectrum->setName(QStringLiteral("%1 K").arg(t.temperature_k, 0, 'g', 4));
    spectra.push_back(spectrum);
    Graph(slope_rect, colour, true)->setData(grid, d, true);
    if (t.usable) {
      // The vertex's height is near the largest value of its peak.
      Graph(slope_rect, colour, false, QCPScatterStyle::ssCross)
          ->setData({*t.step.f0_hz}, {t.step.peak_f * kNano});
    }
  }
  return spectra;
}

void DrawArrhenius(const Admittance& a, QCPAxisRect* rect) {
  const auto x_of = [](double t) { return 1 / (analysis::kBoltzmannEv * t); };
  QVector<double> x, y;
  for (const TemperatureSpectrum& t : a.temperatures) {
    if (!t.usable) continue;
    x.push_back(x_of(t.temperature_k));
    y.push_back(std::log(2 * std::numbers::pi * *t.step.f0_hz /
                         (t.temperature_k * t.temperature_k)));
  }
  Graph(rect, QColor(31, 119, 180), false, QCPScatterStyle::ssDisc)->setData(x, y);
  if (!a.arrhenius || x.isEmpty()) return;
  const double lo = *std::min_element(x.begin(), x.end());
  const double hi = *std::max_element(x.begin(), x.end());
  const double ln_xi0 = std::log(a.arrhenius->xi0_per_s_k2);
  Graph(rect, QColor(214, 39, 40), true)
      ->setData({lo, hi}, {ln_xi0 - a.arrhenius->ea_ev * lo, ln_xi0 - a.arrhenius->ea_ev * hi});
}

void DrawDefects(const Admittance& a, QCPAxisRect* rect) {
  // Only the usable temperatures: elsewhere −dC/d ln f is the roll-off's.
  for (std::size_t i = 0; i < a.defects->curves.size(); ++i) {
    const analysis::DefectCurve& curve = a.defects->curves[i];
    if (!curve.peak_energy_ev) continue;
    Graph(rect, RampColour(RampPosition(a, a.temperatures[i])), true)
        ->setData(QVector<double>(curve.energy_ev.begin(), curve.energy_ev.end()),
                  QVector<double>(curve.density_cm3_ev.begin(), curve.density_cm3_ev.end()));
  }
}

}  // namespace

AdmittanceFigure::AdmittanceFigure(const Admittance& admittance, QWidget* parent)
    : QCustomPlot(parent) {
  QCPAxisRect* c_rect = axisRect();
  auto* slope_rect = new QCPAxisRect(this);
  auto* arrhenius_rect = new QCPAxisRect(this);
  plotLayout()->addElement(0, 1, slope_rect);
  plotLayout()->addElement(1, 0, arrhenius_rect);
  setAutoAddPlottableToLegend(false);
  setFont(FigureFont(kFigureTextPixels));
  // The temperatures' legend right of the spectra, never over them.
  c_rect->insetLayout()->remove(legend);
  auto* temperatures_legend = new FittedLegend(plotLayout(), 0, 2, [this] {
    return (viewport().height() - plotLayout()->rowSpacing()) / 2;
  });
  legend = temperatures_legend;
  StyleFigureLegend(*temperatures_legend);
  Labels(c_rect, "f [Hz]", "C [nF]");
  Labels(slope_rect, "f [Hz]", "−dC/d ln f [nF]");
  Labels(arrhenius_rect, "1/kT [eV⁻¹]", "ln(ω0/T² [s⁻¹ K⁻²])");
  LogarithmicX(c_rect);
  LogarithmicX(slope_rect);
  std::vector<QCPAbstractPlottable*> spectra;
  if (!admittance.temperatures.empty()) spectra = DrawSpectra(admittance, c_rect, slope_rect);
  DrawArrhenius(admittance, arrhenius_rect);
  if (admittance.defects) {
    auto* defect_rect = new QCPAxisRect(this);
    plotLayout()->addElement(1, 1, defect_rect);
    Labels(defect_rect, "E [eV]", "Nt [cm⁻³ eV⁻¹]");
    DrawDefects(admittance, defect_rect);
  }
  temperatures_legend->SetEntries(std::move(spectra));
  rescaleAxes();
  for (QCPAxisRect* rect : axisRects()) {
    StyleFigureAxes(*rect);
    // Beside the legend the charts are narrow: fewer labels, apart.
    rect->axis(QCPAxis::atBottom)->ticker()->setTickCount(4);
    rect->axis(QCPAxis::atLeft)->scaleRange(1.2);
    if (rect->axis(QCPAxis::atBottom)->scaleType() == QCPAxis::stLinear) {
      rect->axis(QCPAxis::atBottom)->scaleRange(1.2);
    }
  }
}

}  // namespace tomvela
