// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a device engineer should be told about a fit before trusting it. Each
// warning is a stable code and text (report_texts.h), in this order:
//   few_points    fewer than 5 points in the range
//   poor_fit      R² < 0.99
//   degenerate    N > 1e19 cm⁻³, its text naming N as the report does
//                 (donor, acceptor or doping density by the type given)
//   shallow       the range's shallowest depth W_min < 3 Debye lengths,
//                 L_D = sqrt(es e0 k T / (q² N)) with the fitted N and the
//                 curve's T, or 300 K when the curve's T is unknown: within
//                 a few L_D of the surface the depletion approximation fails
//   non_uniform   N(W) largest / smallest > 1.1 over the range
//   extrapolated_vbi  the measured N(W) between the range's end nearest the
//                 intercept and the last point before the intercept leaves
//                 ±10 % of the fitted N, or Vbi <= 0, or Vbi > Eg / q of the
//                 named material
//   lossy         some |D| > 0.1 in the range, its text naming where D came
//                 from (LossSource): C then depends on the circuit model, the
//                 series and parallel readings differing by the factor 1 + D²
//   negative_conductance  some D < 0 in the range: a conductance a passive
//                 device cannot have (the file's, or left by a correction)
//   rows_skipped  rows dropped by the reader or for C <= 0 / not finite
// and, added by the curve's analysis (curve_analysis.h) after these:
//   edge_effect     the range's deepest W over √A > 0.05 (depth_budget.h)
//   loss_unchecked  Cp read beside G or Rp with no frequency: D unknown
//
//   exact uniform Si curve over -10..0 V -> no warning
//   N 5e12 cm⁻³ up to 30 µm, 7.5e12 beyond, automatic range (the deep part)
//     -> extrapolated_vbi (N(W) = 5e12 between the range and the intercept)

#include <cstddef>
#include <optional>
#include <vector>

#include "core/analysis/doping_profile.h"
#include "core/analysis/fit_range.h"
#include "core/analysis/impedance.h"
#include "core/analysis/mott_schottky.h"
#include "core/analysis/report_texts.h"

namespace tomvela::analysis {

inline constexpr double kDebyeTemperatureK = 300;       // T for L_D when unknown
inline constexpr double kShallowDebyeLengths = 3;   // W under this many L_D: shallow
inline constexpr double kExtrapolationTolerance = 0.1;  // |N(W) / N - 1| allowed

struct WarningFacts {
  const PreparedCurve& curve;
  const std::vector<double>& profile;
  FitRange range;
  const MottSchottkyFit& fit;
  double permittivity = 0;
  std::optional<double> temperature_k;
  std::size_t skipped_rows = 0;      // the reader's and the preparation's
  std::optional<double> band_gap_v;  // Eg / q of the named material
  std::optional<DopingType> doping_type;
  LossSource loss_source = LossSource::kDissipationColumn;  // names D's cause in `lossy`
};

// L_D [m] for N [cm⁻³].
double DebyeLength(double permittivity, double temperature_k, double nd_cm3);

std::vector<texts::WarningText> FitWarnings(const WarningFacts& facts);

}  // namespace tomvela::analysis
