// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The figure of an admittance spectroscopy (tomvela-cli --admittance --plot):
// top left C [nF] against f [Hz] (logarithmic) after the Rs correction, one
// graph per temperature coloured on the series ramp (blue coldest, crimson
// warmest); top right −dC/d ln f [nF] with each usable f0 marked by a
// cross; bottom left the Arrhenius plot ln(ω0/T²) against 1/kT [eV⁻¹] with
// its line; bottom right Nt [cm⁻³ eV⁻¹] against E [eV] of the usable
// temperatures when a defect spectrum was computed. In the analysis
// figures' style (figure_style.h), the temperatures named in a legend right
// of the spectra (fitted_legend.h), never over them.
//
//   AdmittanceFigure figure(AnalyzeAdmittance(spectra, settings));
//   figure.axisRectCount() -> 3, or 4 with a defect spectrum
//
// AddAdmittancePlots puts the same plots under what another figure shows
// (the C-V figure of a run with C-V and C-f files), in a row of their own,
// the C-f plot with a legend of its own:
//   AnalysisFigure figure(…, series); AddAdmittancePlots(&figure, admittance)
//     -> axisRectCount() 3 + 3 (or 4)

#include <qcustomplot.h>

#include "core/admittance/admittance.h"

namespace tomvela {

class AdmittanceFigure : public QCustomPlot {
  Q_OBJECT

 public:
  explicit AdmittanceFigure(const analysis::Admittance& admittance, QWidget* parent = nullptr);
};

void AddAdmittancePlots(QCustomPlot* plot, const analysis::Admittance& admittance);

}  // namespace tomvela
