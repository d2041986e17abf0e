// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/workspace/admittance_plots.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/overlays/measured_overlay.h"
#include "core/files/files.h"

namespace tomvela {
namespace {

using analysis::Admittance;
using analysis::TemperatureSpectrum;

// Farads to nanofarads, applied once as the series are built, so the graphs and the CSV take the
// same scaled values: 2.5e-9 F -> 2.5.
constexpr double kNano = 1e9;

struct Axes {
  const char* x;
  const char* y;
  const char* csv;  // the CSV header, in ASCII
  bool logarithmic_x;
};

// The axis labels hold UTF-8 beyond ASCII, hence fromUtf8 where they are set. A new plot needs its
// case here, or it falls through to empty labels on a linear axis.
Axes AxesOf(AdmittancePlot plot) {
  switch (plot) {
    case AdmittancePlot::kCapacitance:
      return {"f [Hz]", "C [nF]", "f [Hz],C [nF]", true};
    case AdmittancePlot::kSlope:
      return {"f [Hz]", "−dC/d ln f [nF]", "f [Hz],-dC/d ln f [nF]", true};
    case AdmittancePlot::kArrhenius:
      return {"1/kT [eV⁻¹]", "ln(ω0/T² [s⁻¹ K⁻²])",
              "1/kT [1/eV],ln(w0/T^2) [ln(1/(s K^2))]", false};
    case AdmittancePlot::kDefects:
      return {"E [eV]", "Nt [cm⁻³ eV⁻¹]", "E [eV],N_t [cm^-3 eV^-1]", false};
  }
  return {"", "", "", false};
}

// Four significant digits: 123 -> "123 K", 123.456 -> "123.5 K". Temperatures that differ beyond
// the fourth digit get the same name.
std::string Kelvin(double t) { return QStringLiteral("%1 K").arg(t, 0, 'g', 4).toStdString(); }

// The temperature's place on the colour ramp, coldest 0 and warmest 1.
double RampPosition(const Admittance& a, const TemperatureSpectrum& t) {
  // Reads the ends of the list, so it must not be empty and must run from coldest to warmest. With
  // 123, 143 and 163 K, 143 K gives 20 / 40 = 0.5.
  const double low = a.temperatures.front().temperature_k;
  const double high = a.temperatures.back().temperature_k;
  // A single temperature, or equal ends, takes the cold end instead of dividing by zero.
  return high > low ? (t.temperature_k - low) / (high - low) : 0.0;
}

void AddSpectra(const Admittance& a, std::vector<AdmittanceSeries>& out) {
  for (const TemperatureSpectrum& t : a.temperatures) {
    AdmittanceSeries s{Kelvin(t.temperature_k), {}, {}, RampColour(RampPosition(a, t))};
    for (const analysis::SpectrumPoint& p : t.points) {
      s.x.push_back(p.frequency_hz);
      s.y.push_back(p.capacitance_f * kNano);
    }
    s.in_legend = true;
    out.push_back(std::move(s));
  }
}

void AddSlopes(const Admittance& a, std::vector<AdmittanceSeries>& out) {
  // Held back until each temperature has its curve, so that curve i belongs to temperature i and
  // the crosses start at index temperatures.size(). LayOut in the figure indexes the list this
  // way.
  std::vector<AdmittanceSeries> crosses;
  for (const TemperatureSpectrum& t : a.temperatures) {
    const QColor colour = RampColour(RampPosition(a, t));
    AdmittanceSeries s{Kelvin(t.temperature_k), {}, {}, colour};
    for (std::size_t i = 0; i < t.step.slope.frequency_hz.size(); ++i) {
      s.x.push_back(t.step.slope.frequency_hz[i]);
      s.y.push_back(t.step.slope.minus_slope_f[i] * kNano);
    }
    out.push_back(std::move(s));
    // The vertex's height is near the largest value of its peak.
    if (t.usable) {
      // f0_hz is dereferenced unchecked here and in AddArrhenius: a temperature marked usable must
      // have one.
      crosses.push_back({"f0 " + Kelvin(t.temperature_k), {*t.step.f0_hz},
                         {t.step.peak_f * kNano}, colour, false, QCPScatterStyle::ssCross});
    }
  }
  for (AdmittanceSeries& cross : crosses) out.push_back(std::move(cross));
}

void AddArrhenius(const Admittance& a, std::vector<AdmittanceSeries>& out) {
  AdmittanceSeries points{"f0", {}, {}, QColor(31, 119, 180), false, QCPScatterStyle::ssDisc};
  for (const TemperatureSpectrum& t : a.temperatures) {
    if (!t.usable) continue;
    points.x.push_back(1 / (analysis::kBoltzmannEv * t.temperature_k));
    // The frequency becomes angular first, w0 = 2 pi f0. For f0 = 1000 Hz at 100 K this is
    // ln(6283.2 / 10000), about -0.465.
    points.y.push_back(std::log(2 * std::numbers::pi * *t.step.f0_hz /
                                (t.temperature_k * t.temperature_k)));
  }
  // Taken before points is moved away, as the ends of the fitted line are still to be found from
  // it.
  const QVector<double> x = points.x;
  out.push_back(std::move(points));
  // Without a fit the points stand alone. The empty check also keeps min_element and max_element
  // from returning an end iterator that would be dereferenced.
  if (!a.arrhenius || x.isEmpty()) return;
  const double lo = *std::min_element(x.begin(), x.end());
  const double hi = *std::max_element(x.begin(), x.end());
  const double ln_xi0 = std::log(a.arrhenius->xi0_per_s_k2);
  // The fit is straight in these coordinates, ln(xi0) - Ea / kT, so two end points draw it whole.
  // With Ea = 0.1 eV it falls by 2 from 70 to 90 per eV.
  out.push_back({"line", {lo, hi},
                 {ln_xi0 - a.arrhenius->ea_ev * lo, ln_xi0 - a.arrhenius->ea_ev * hi},
                 QColor(214, 39, 40)});
}

void AddDefects(const Admittance& a, std::vector<AdmittanceSeries>& out) {
  if (!a.defects) return;
  // Only the usable temperatures: elsewhere −dC/d ln f is the roll-off's.
  for (std::size_t i = 0; i < a.defects->curves.size(); ++i) {
    // Curves and temperatures are matched by index, so the two lists must keep the same order,
    // with a temperature for each curve.
    const analysis::DefectCurve& curve = a.defects->curves[i];
    // A curve without a peak energy is left out; the index still advances, so later curves keep
    // their own temperature's name and colour.
    if (!curve.peak_energy_ev) continue;
    out.push_back({Kelvin(a.temperatures[i].temperature_k),
                   QVector<double>(curve.energy_ev.begin(), curve.energy_ev.end()),
                   QVector<double>(curve.density_cm3_ev.begin(), curve.density_cm3_ev.end()),
                   RampColour(RampPosition(a, a.temperatures[i]))});
  }
}

}  // namespace

std::vector<AdmittanceSeries> AdmittanceSeriesOf(const Admittance& admittance,
                                                 AdmittancePlot plot) {
  std::vector<AdmittanceSeries> series;
  switch (plot) {
    case AdmittancePlot::kCapacitance:
      AddSpectra(admittance, series);
      break;
    case AdmittancePlot::kSlope:
      AddSlopes(admittance, series);
      break;
    case AdmittancePlot::kArrhenius:
      AddArrhenius(admittance, series);
      break;
    case AdmittancePlot::kDefects:
      AddDefects(admittance, series);
      break;
  }
  return series;
}

void LabelAdmittanceAxes(AdmittancePlot plot, QCPAxisRect* rect) {
  const Axes axes = AxesOf(plot);
  rect->axis(QCPAxis::atBottom)->setLabel(QString::fromUtf8(axes.x));
  rect->axis(QCPAxis::atLeft)->setLabel(QString::fromUtf8(axes.y));
  if (axes.logarithmic_x) {
    QCPAxis* axis = rect->axis(QCPAxis::atBottom);
    axis->setScaleType(QCPAxis::stLogarithmic);
    // The scale type alone leaves the axis its linear ticker, whose evenly spaced ticks would
    // crowd together on a logarithmic axis.
    axis->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
    axis->setNumberFormat(QStringLiteral("eb"));
    // With the "eb" format, no decimals lets a decade read as a bare power of ten, without a
    // leading "1" and multiplication sign.
    axis->setNumberPrecision(0);
  }
}

QCPGraph* AddAdmittanceGraph(const AdmittanceSeries& s, QCPAxisRect* rect) {
  QCPGraph* graph =
      rect->parentPlot()->addGraph(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
  graph->setPen(QPen(s.colour, 1.2));
  graph->setLineStyle(s.line ? QCPGraph::lsLine : QCPGraph::lsNone);
  if (s.marker != QCPScatterStyle::ssNone) {
    graph->setScatterStyle(QCPScatterStyle(s.marker, s.colour, 6));
  }
  graph->setName(QString::fromStdString(s.name));
  // setData sorts by x unless told the data is sorted already, so the Arrhenius points may arrive
  // with 1/kT falling as the temperature rises.
  graph->setData(s.x, s.y);
  // addGraph enters the graph in the plot's own legend when automatic adding is on. It is taken
  // out again, since the caller passes the graphs to be named to a legend of its own.
  graph->removeFromLegend();
  return graph;
}

std::vector<QCPAbstractPlottable*> DrawAdmittancePlot(const Admittance& admittance,
                                                      AdmittancePlot plot, QCPAxisRect* rect) {
  LabelAdmittanceAxes(plot, rect);
  std::vector<QCPAbstractPlottable*> named;
  for (const AdmittanceSeries& s : AdmittanceSeriesOf(admittance, plot)) {
    QCPGraph* graph = AddAdmittanceGraph(s, rect);
    // The plot owns these graphs, so the pointers last until it clears them; AdmittanceChart::Show
    // empties its legend before clearGraphs for that reason.
    if (s.in_legend) named.push_back(graph);
  }
  return named;
}

QString AdmittancePlotTitle(AdmittancePlot plot) {
  switch (plot) {
    case AdmittancePlot::kCapacitance:
      return QStringLiteral("C-f");
    case AdmittancePlot::kSlope:
      return QStringLiteral("-dC/d ln f");
    case AdmittancePlot::kArrhenius:
      return QStringLiteral("Arrhenius");
    case AdmittancePlot::kDefects:
      return QStringLiteral("N_t(E)");
  }
  return {};
}

std::string AdmittancePlotCsv(const Admittance& admittance, AdmittancePlot plot) {
  std::vector<DrawnSeries> drawn;
  for (const AdmittanceSeries& s : AdmittanceSeriesOf(admittance, plot)) {
    DrawnSeries d{s.name, {}};
    // Pairs x and y by index, so a series must hold as many y values as x values.
    for (qsizetype i = 0; i < s.x.size(); ++i) d.points.push_back({s.x[i], s.y[i]});
    drawn.push_back(std::move(d));
  }
  return DrawnSeriesCsv(AxesOf(plot).csv, drawn);
}

}  // namespace tomvela
