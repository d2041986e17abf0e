// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The four plots of an admittance spectroscopy, drawn the same way in the
// batch figure (admittance_figure.h) and on the analysis window's C-f page
// (admittance_chart.h):
//   kCapacitance  C [nF] against f [Hz] (logarithmic) after the Rs
//                 correction, one graph per temperature on the series ramp
//                 (blue coldest, crimson warmest), named "123 K"
//   kSlope        −dC/d ln f [nF] against f, each usable f0 marked by a cross
//   kArrhenius    ln(ω0/T²) against 1/kT [1/eV] of the usable temperatures,
//                 with the fitted line
//   kDefects      N_t [cm⁻³ eV⁻¹] against E [eV] of the usable temperatures,
//                 when a defect spectrum was computed (else empty)
// Each plot is a list of series first (AdmittanceSeriesOf), so that what is
// drawn and what its CSV holds are the same points.
//
//   AdmittanceSeriesOf(cigs-cf 123 … 303 K, kSlope)
//     -> 8 curves "123 K" … "303 K", then "f0 123 K", "f0 143 K", "f0 163 K"
//   AdmittancePlotCsv(…, kArrhenius)
//     -> "1/kT [1/eV],ln(w0/T^2) [ln(1/(s K^2))],series\n94.35,…,f0\n…,line\n"

#include <qcustomplot.h>

#include <QColor>
#include <QString>
#include <string>
#include <vector>

#include "core/admittance/admittance.h"

namespace tomvela {

enum class AdmittancePlot { kCapacitance, kSlope, kArrhenius, kDefects };

struct AdmittanceSeries {
  std::string name;
  QVector<double> x, y;
  QColor colour;
  bool line = true;  // else markers alone
  QCPScatterStyle::ScatterShape marker = QCPScatterStyle::ssNone;
  bool in_legend = false;  // the temperatures of the C-f plot
};

std::vector<AdmittanceSeries> AdmittanceSeriesOf(const analysis::Admittance& admittance,
                                                 AdmittancePlot plot);

// Labels rect's axes for plot (f logarithmic), then adds its series' graphs
// to rect's plot, in order. Answers those a legend names (the temperatures
// of the C-f plot), for a legend beside the plot (fitted_legend.h).
std::vector<QCPAbstractPlottable*> DrawAdmittancePlot(const analysis::Admittance& admittance,
                                                      AdmittancePlot plot, QCPAxisRect* rect);

// Its two steps, for a figure that orders its graphs otherwise: the axes'
// labels and scale, and one series' graph.
void LabelAdmittanceAxes(AdmittancePlot plot, QCPAxisRect* rect);
QCPGraph* AddAdmittanceGraph(const AdmittanceSeries& series, QCPAxisRect* rect);

// The plot's title for pictures: "C-f", "-dC/d ln f", "Arrhenius", "N_t(E)".
QString AdmittancePlotTitle(AdmittancePlot plot);
// Every series of the plot under its axes' CSV header (DrawnSeriesCsv).
std::string AdmittancePlotCsv(const analysis::Admittance& admittance, AdmittancePlot plot);

}  // namespace tomvela
