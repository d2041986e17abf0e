// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The defect density of states from admittance spectra (Walter et al., J.
// Appl. Phys. 80, 4411 (1996)):
//   N_t(E_ω) = −(Vbi / (q W)) (dC/dω) (ω / kT)   per unit area
//            = (Vbi / (q W kT)) (−dC/d ln f) / A
//   E_ω = kT ln(ξ0 T² / ω),  W = εs ε0 A / C_hf
// with ξ0 the Arrhenius prefactor (arrhenius.h), C_hf the smallest C below
// the sweep's top half-decade (the plateau above the step, before the
// roll-off), −dC/d ln f from inflection.h. N_t in cm⁻³ eV⁻¹, E in eV.
//
// Spectra of one level at several temperatures fall on one energy axis when
// ξ0 and Ea describe them: each spectrum's peak energy kT ln(ξ0 T²/ω0) is
// then Ea, and the spread of those energies says how far they do.
//   one level at Ea 0.25 eV with ξ0 from its own line -> every peak at 0.25 eV

#include <optional>
#include <vector>

#include "core/admittance/admittance_spectrum.h"
#include "core/admittance/inflection.h"

namespace tomvela::analysis {

struct DefectCurve {
  double temperature_k = 0;
  std::vector<double> energy_ev;        // by decreasing energy (rising frequency)
  std::vector<double> density_cm3_ev;   // N_t
  double depletion_width_um = 0;        // W from C_hf
  std::optional<double> peak_energy_ev; // at the step's f0, when usable
};

struct DefectInputs {
  double permittivity = 0;  // εs
  double area_mm2 = 0;
  double vbi_v = 0;
  double xi0_per_s_k2 = 0;
};

// slope from MinusSlopeInLnF over the same points; the curve is on its grid.
DefectCurve DefectCurveOf(const std::vector<SpectrumPoint>& points, const MinusSlope& slope,
                          double temperature_k,
                          std::optional<double> f0_hz, const DefectInputs& inputs);

}  // namespace tomvela::analysis
