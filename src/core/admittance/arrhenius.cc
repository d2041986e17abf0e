// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/admittance/arrhenius.h"

#include <cmath>
#include <numbers>

#include "core/analysis/analysis.h"
#include "core/errors/errors.h"

namespace tomvela::analysis {

// Fits the Arrhenius line to inflection points and reads frequencies back from it. FitArrhenius
// plots ln(2π f0/T²) against 1/(kT), so the slope is -Ea in eV and the intercept is ln ξ0.
// InflectionAt solves the same relation for f0, so both must keep the same 2π and T². Temperatures
// and f0 have to be above 0 for the divisions and logarithms.
std::optional<ArrheniusFit> FitArrhenius(const std::vector<InflectionPoint>& points) {
  std::vector<double> x, y, t;
  for (const InflectionPoint& p : points) {
    x.push_back(1 / (kBoltzmannEv * p.temperature_k));
    y.push_back(std::log(2 * std::numbers::pi * p.f0_hz / (p.temperature_k * p.temperature_k)));
    t.push_back(p.temperature_k);
  }
  if (x.size() < 2) return std::nullopt;
  ArrheniusFit fit;
  fit.temperatures_k = t;
  if (x.size() == 2) {
    // Two points make the line, with nothing left to judge it by.
    if (x[0] == x[1]) return std::nullopt;
    const double slope = (y[1] - y[0]) / (x[1] - x[0]);
    fit.ea_ev = -slope;
    fit.xi0_per_s_k2 = std::exp(y[0] - slope * x[0]);
    // The sigmas and r2 keep their initial values here, as two points say nothing about scatter.
    return fit;
  }
  try {
    const LineFit line = FitLine(x, y);
    fit.ea_ev = -line.slope;
    fit.ea_sigma_ev = line.slope_sigma;
    fit.xi0_per_s_k2 = std::exp(line.intercept);
    // This is the error of ln ξ0, not of ξ0: 0.5 means a factor of about 1.65 either way.
    fit.ln_xi0_sigma = line.intercept_sigma;
    fit.r2 = line.r2;
  } catch (const Error&) {
    return std::nullopt;  // all temperatures equal
  }
  return fit;
}

double InflectionAt(const ArrheniusFit& fit, double temperature_k) {
  return fit.xi0_per_s_k2 * temperature_k * temperature_k *
         std::exp(-fit.ea_ev / (kBoltzmannEv * temperature_k)) / (2 * std::numbers::pi);
}

}  // namespace tomvela::analysis
