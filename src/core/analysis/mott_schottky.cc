// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysis/mott_schottky.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/analysis/report_texts.h"
#include "core/errors/errors.h"
#include "core/model/model.h"

namespace tomvela::analysis {
namespace {

using physics::kBoltzmann;
using physics::kElementaryCharge;
using physics::kVacuumPermittivity;

// Turns a range of a 1/c² curve into a doping density, a built-in potential and, given a density
// of states and a temperature, a barrier height. FitMottSchottky takes the line from FitLine,
// derives each quantity from its slope and intercept, and uses Propagate where both contribute to
// an error. AllFinite is the last check before the result is returned; an absent barrier counts as
// 0 there and passes.
bool AllFinite(const MottSchottkyFit& f) {
  const double values[] = {f.line.slope,
                           f.line.intercept,
                           f.line.slope_sigma,
                           f.line.intercept_sigma,
                           f.line.r2,
                           f.nd_cm3,
                           f.nd_sigma_cm3,
                           f.intercept_v,
                           f.intercept_sigma_v,
                           f.vbi_v,
                           f.vbi_sigma_v,
                           f.barrier_v.value_or(0),
                           f.barrier_sigma_v.value_or(0)};
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// sqrt(g' Σ g) for the gradient g = (d/da, d/db) of a function of the line.
double Propagate(const LineFit& l, double d_slope, double d_intercept) {
  const double variance = d_slope * d_slope * l.slope_sigma * l.slope_sigma +
                          d_intercept * d_intercept * l.intercept_sigma * l.intercept_sigma +
                          2 * d_slope * d_intercept * l.covariance;
  // The covariance term can be negative, and rounding may then push the sum just below zero, where
  // the root would be NaN.
  return std::sqrt(std::max(variance, 0.0));
}

}  // namespace

double ThermalVoltage(double temperature_k) {
  return kBoltzmann * temperature_k / kElementaryCharge;
}

double DensityFromSlope(double slope, double permittivity) {
  // The absolute value serves both bias directions. A zero slope would give infinity, so
  // FitMottSchottky refuses it before calling this.
  const double per_m3 =
      2 / (kElementaryCharge * kVacuumPermittivity * permittivity * std::fabs(slope));
  return per_m3 / kDonorDensityScale;
}

MottSchottkyFit FitMottSchottky(const PreparedCurve& curve, std::size_t first, std::size_t last,
                                const MottSchottkyInput& input) {
  MottSchottkyFit f;
  // The range must satisfy first <= last <= the curve's size, since subspan does not check it.
  f.line = FitLine(std::span(curve.voltage).subspan(first, last - first),
                   std::span(curve.inv_c2).subspan(first, last - first));
  const double a = f.line.slope, b = f.line.intercept;
  if (a == 0) throw Error(std::string(Translate(texts::kFlatLine)));
  f.nd_cm3 = DensityFromSlope(a, input.permittivity);
  // N goes as 1 / |a|, so both have the same relative error: 2 % on the slope is 2 % on N.
  f.nd_sigma_cm3 = f.nd_cm3 * f.line.slope_sigma / std::fabs(a);
  f.intercept_v = -b / a;
  // dV0/da = b/a², dV0/db = -1/a
  f.intercept_sigma_v = Propagate(f.line, b / (a * a), -1 / a);
  f.bias_from_option = input.bias.has_value();
  // A caller's convention wins even when the slope's sign points the other way.
  f.bias = input.bias.value_or(a < 0 ? BiasConvention::kForwardPositive
                                     : BiasConvention::kReversePositive);
  // The forward direction's sign on the file's axis.
  const double forward = f.bias == BiasConvention::kForwardPositive ? 1 : -1;
  f.thermal_correction = input.temperature_k.has_value();
  const double kt_q = f.thermal_correction ? ThermalVoltage(*input.temperature_k) : 0;
  // For reverse-positive data with an intercept of −0.7 V, forward is −1 and this gives 0.7 V plus
  // kT/q.
  f.vbi_v = forward * f.intercept_v + kt_q;
  // The sign flip and the shift by kT/q, taken as exact, leave the error unchanged.
  f.vbi_sigma_v = f.intercept_sigma_v;
  if (input.density_of_states && input.temperature_k) {
    // The density of states must be in cm⁻³ like nd_cm3; the logarithm is negative when N exceeds
    // it, which puts the barrier below Vbi.
    f.barrier_v = f.vbi_v + kt_q * std::log(*input.density_of_states / f.nd_cm3);
    // ln(1/N) = ln|a| + const, so dφB/da gains kT/(q a).
    f.barrier_sigma_v = Propagate(f.line, forward * b / (a * a) + kt_q / a, -forward / a);
  }
  if (!AllFinite(f)) throw Error(std::string(Translate(texts::kNotFinite)));
  return f;
}

std::string_view BiasConventionName(BiasConvention bias) {
  return bias == BiasConvention::kForwardPositive ? "forward-positive" : "reverse-positive";
}

std::string_view DopingTypeName(DopingType type) { return type == DopingType::kN ? "n" : "p"; }

std::string_view DensityLabel(std::optional<DopingType> type) {
  if (!type) return texts::kDopingDensityLabel;
  return *type == DopingType::kN ? texts::kDonorDensityLabel : texts::kAcceptorDensityLabel;
}

}  // namespace tomvela::analysis
