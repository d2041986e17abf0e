// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The activation of a step's inflection frequency: ω0 = 2πf0 = ξ0 T² exp(−Ea/kT).
// Ordinary least squares of y = ln(ω0/T²) against x = 1/(kT) [1/eV]: the
// slope is −Ea and the intercept ln ξ0 [ln(1/(s K²))]. Ea's σ and ln ξ0's σ
// are the line's standard errors (none with two temperatures).
//
//   Ea 0.25 eV, ξ0 1e5, T 250 … 340 K (f0 from the formula)
//     -> ea_ev 0.25, xi0 1e5, r2 1
//   one temperature, or all equal -> none
//
// The inflection frequency at any T from the line: InflectionAt.

#include <optional>
#include <vector>

namespace tomvela::analysis {

inline constexpr double kBoltzmannEv = 8.617333262e-5;  // k/q [eV/K]

struct ArrheniusFit {
  double ea_ev = 0;
  std::optional<double> ea_sigma_ev;
  double xi0_per_s_k2 = 0;
  std::optional<double> ln_xi0_sigma;
  double r2 = 1;
  std::vector<double> temperatures_k;  // used, as given
};

struct InflectionPoint {
  double temperature_k = 0;
  double f0_hz = 0;
};

std::optional<ArrheniusFit> FitArrhenius(const std::vector<InflectionPoint>& points);

// f0 [Hz] at temperature_k on the fitted line.
double InflectionAt(const ArrheniusFit& fit, double temperature_k);

}  // namespace tomvela::analysis
