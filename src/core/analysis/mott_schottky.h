// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Mott-Schottky analysis of one fit range:
//   1/c² = 2 (Vbi - V - kT/q) / (q e0 es N),   c = C / A [F/m²]
// A least-squares line y = a V + b of y = 1/c² gives
//   N = 2 / (q e0 es |a|),  V0 = -b / a,  Vbi = ±V0 + kT/q (T known; else ±V0),
// V0 on the file's own voltage axis, Vbi in the forward direction: +V0 when
// forward bias is positive in the file, -V0 when reverse bias is. Unless the
// caller says which, the slope tells: 1/c² falls toward forward bias, so a
// negative slope is forward-positive data and a positive one reverse-positive.
// with first-order errors from the line's covariance, and with Nc the barrier
//   φB = Vbi + (kT/q) ln(Nc / N).
// The constants are the junction model's (model/junction.h), so a curve that
// model computed gives back its Nd and Vd.
//
//   Si es 11.7, V -10..0 V of c = sqrt(q e0 es 1e22 / (2 (0.7 - V)))
//     -> nd_cm3 1e16, intercept_v 0.7, vbi_v 0.7 + kT/q at T, r2 1
//   the same curve recorded as reverse bias (V 0..10 V, slope > 0)
//     -> intercept_v -0.7, vbi_v 0.7 + kT/q, bias kReversePositive from the slope

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/analysis/line_fit.h"
#include "core/analysis/prepared_curve.h"

namespace tomvela::analysis {

enum class BiasConvention { kForwardPositive, kReversePositive };

// The majority carriers of the depleted semiconductor: which density N is.
enum class DopingType { kN, kP };  // donors N_D, acceptors N_A

// The names programs read in the reports (JSON, the summary table):
//   BiasConventionName(kReversePositive) -> "reverse-positive"
//   DopingTypeName(DopingType::kN)       -> "n"
std::string_view BiasConventionName(BiasConvention bias);
std::string_view DopingTypeName(DopingType type);

// N as people read it, a text to translate: N_D, N_A, or the doping density
// when the type is unknown.
//   DensityLabel(DopingType::kP) -> "アクセプター密度 N_A"
std::string_view DensityLabel(std::optional<DopingType> type);

struct MottSchottkyInput {
  double permittivity = 0;                  // es
  std::optional<double> temperature_k;      // T; none: no thermal correction
  std::optional<double> density_of_states;  // Nc [cm⁻³]; none: no barrier
  std::optional<BiasConvention> bias;       // none: from the slope's sign
};

struct MottSchottkyFit {
  LineFit line;  // of 1/c² [m⁴/F²] against V [V]
  double nd_cm3 = 0, nd_sigma_cm3 = 0;
  double intercept_v = 0, intercept_sigma_v = 0;  // V0
  double vbi_v = 0, vbi_sigma_v = 0;
  bool thermal_correction = false;
  BiasConvention bias = BiasConvention::kForwardPositive;
  bool bias_from_option = false;                     // else found from the slope
  std::optional<double> barrier_v, barrier_sigma_v;  // φB, with Nc and T
};

// kT/q [V] at T [K].
double ThermalVoltage(double temperature_k);

// N [cm⁻³] from a slope of 1/c² [m⁴/(F² V)]; the profile uses it too.
double DensityFromSlope(double slope, double permittivity);

// Fits the points [first, last) of the curve. Throws Error for fewer than 3
// points, equal voltages, a flat line, or a result that is not finite.
MottSchottkyFit FitMottSchottky(const PreparedCurve& curve, std::size_t first, std::size_t last,
                                const MottSchottkyInput& input);

}  // namespace tomvela::analysis
