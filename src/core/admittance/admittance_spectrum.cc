// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/admittance/admittance_spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "core/analysis/analysis.h"
#include "core/errors/errors.h"

namespace tomvela::analysis {
namespace {

// Brings a measured sweep to Cp and G per frequency and takes a series resistance out of it.
// SpectrumOf builds the sorted points, SpectrumSeriesResistance settles Rs from them, and
// RemoveSpectrumSeriesResistance subtracts it from each impedance. The latter two invert the
// admittance formed here, which is never zero for SpectrumOf's points because their f and Cp are
// above 0.
std::complex<double> AdmittanceOf(const SpectrumPoint& p) {
  return {p.conductance_s, 2 * std::numbers::pi * p.frequency_hz * p.capacitance_f};
}

}  // namespace

std::vector<SpectrumPoint> SpectrumOf(const MeasuredCurve& curve) {
  if (curve.frequency.empty()) throw Error(std::string(Translate(texts::kNoFrequency)));
  // The conversion works in place, so it gets a copy. Frequencies are still read from the original
  // by the same index, so the conversion must keep the number and order of the points.
  MeasuredCurve converted = curve;
  ConvertToCapacitance(converted, ImpedanceSettings{CapacitanceModel::kParallel, {}, false, {}});
  std::vector<SpectrumPoint> points;
  for (std::size_t i = 0; i < converted.capacitance.size(); ++i) {
    const double f = curve.frequency[i];
    const double c = converted.capacitance[i];
    if (!(std::isfinite(f) && f > 0 && std::isfinite(c) && c > 0)) continue;
    // D = G/(ωCp); a pair without a loss (C alone) has none.
    const double d = converted.dissipation.empty() ? 0.0 : converted.dissipation[i];
    // A loss that is not finite counts as none, which keeps the point. D 0.1 at 1 kHz and 1 nF
    // gives G = 0.1 * 6.28e-6 = 6.28e-7 S.
    const double g = std::isfinite(d) ? d * 2 * std::numbers::pi * f * c : 0.0;
    points.push_back({f, c, g});
  }
  std::stable_sort(points.begin(), points.end(), [](const SpectrumPoint& a, const SpectrumPoint& b) {
    return a.frequency_hz < b.frequency_hz;
  });
  return points;
}

double SpectrumSeriesResistance(const std::vector<SpectrumPoint>& points,
                                std::optional<double> typed_ohm) {
  std::vector<std::complex<double>> impedance;
  impedance.reserve(points.size());
  for (const SpectrumPoint& p : points) impedance.push_back(1.0 / AdmittanceOf(p));
  if (!typed_ohm) return EstimateSeriesResistance(impedance);
  // Throws when the typed value is too large for the sweep, so what is returned below has passed
  // the check.
  CheckSeriesResistance(*typed_ohm, impedance);
  return *typed_ohm;
}

std::vector<SpectrumPoint> RemoveSpectrumSeriesResistance(const std::vector<SpectrumPoint>& points,
                                                          double rs_ohm) {
  std::vector<SpectrumPoint> out;
  out.reserve(points.size());
  for (const SpectrumPoint& p : points) {
    std::complex<double> z = 1.0 / AdmittanceOf(p) - rs_ohm;
    // The point that set the automatic bound lands on Re Z' = 0 give or take
    // the rounding.
    if (z.real() < 0 && z.real() > -1e-9 * std::abs(z)) z.real(0.0);
    // A point with Re Z 5 Ω and Rs 6 Ω would be left with -1 Ω, a negative conductance, so it is
    // dropped. Zero impedance is dropped because it cannot be inverted. The result can thus be
    // shorter than the input, but stays in frequency order.
    if (!(z.real() >= 0) || std::abs(z) == 0) continue;
    const std::complex<double> y = 1.0 / z;
    const double c = y.imag() / (2 * std::numbers::pi * p.frequency_hz);
    if (std::isfinite(c) && c > 0) out.push_back({p.frequency_hz, c, y.real()});
  }
  return out;
}

}  // namespace tomvela::analysis
