// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Measured curves made from closed forms, with the constants written out here
// rather than taken from the code under test.

#include <cmath>
#include <random>
#include <vector>

#include "core/measured/measured.h"

// The tests name only the settings a case sets ({.permittivity = 10}); the
// others are meant to keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tomvela::analysis::testing {

inline constexpr double kQ = 1.602e-19;         // C
inline constexpr double kE0 = 8.854e-12;        // F/m
inline constexpr double kBoltz = 1.380649e-23;  // J/K

struct Junction {
  double es = 11.7;
  double nd_cm3 = 1e16;
  double vbi = 0.70;
  double area_mm2 = 0.1;
  double temperature_k = 300;
};

// Depletion capacitance per area [F/m²] of a uniform junction:
// c = sqrt(q e0 es N / (2 (Vbi - V - kT/q))).
inline double UniformC(const Junction& j, double v) {
  const double kt_q = kBoltz * j.temperature_k / kQ;
  return std::sqrt(kQ * kE0 * j.es * j.nd_cm3 * 1e6 / (2 * (j.vbi - v - kt_q)));
}

// Voltages first, first + step, ..., up to last (inclusive within 1e-9).
inline std::vector<double> Voltages(double first, double last, double step) {
  std::vector<double> v;
  const auto n = static_cast<int>(std::floor((last - first) / step + 1e-9));
  for (int i = 0; i <= n; ++i) v.push_back(first + i * step);
  return v;
}

// Absolute C [F] of the uniform junction, with relative Gaussian noise.
inline MeasuredCurve UniformCurve(const Junction& j, const std::vector<double>& v, double noise = 0,
                                  unsigned seed = 1) {
  std::mt19937 random(seed);
  std::normal_distribution<double> gauss(0, noise);
  MeasuredCurve c;
  c.voltage = v;
  for (double x : v) {
    const double scatter = noise > 0 ? 1 + gauss(random) : 1;
    c.capacitance.push_back(UniformC(j, x) * j.area_mm2 * 1e-6 * scatter);
  }
  return c;
}

// A Schottky contact on a layer graded as N(x) = a x: the charge in depth W
// holds V = q a W³ / (3 es e0), so 1/C³ ∝ Vbi - V and the profile's
// 2 / (q es e0 d(1/c²)/dV) is a W exactly.
struct GradedJunction {
  double es = 11.7;
  double grading_m4 = 1e28;  // a [m⁻⁴]: N(1 µm) = 1e16 cm⁻³
  double vbi = 0.7;

  double Depth(double v) const { return std::cbrt(3 * es * kE0 * (vbi - v) / (kQ * grading_m4)); }
  double DensityCm3(double w) const { return grading_m4 * w / 1e6; }
  // C per area [F/m²] from -12 V to 0 V in steps of `step`.
  MeasuredCurve Curve(double step) const {
    MeasuredCurve c;
    c.per_area = true;
    c.voltage = Voltages(-12, 0, step);
    for (double v : c.voltage) c.capacitance.push_back(es * kE0 / Depth(v));
    return c;
  }
};

}  // namespace tomvela::analysis::testing
