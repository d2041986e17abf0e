// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a device engineer should be told about a fit before trusting it. Each
// warning is a stable code and text (report_texts.h), in this order:
//   few_points    fewer than 5 points in the range
//   poor_fit      R² < 0.99
//   degenerate    N > 1e19 cm⁻³
//   shallow       the range's shallowest depth W_min < 3 Debye lengths,
//                 L_D = sqrt(es e0 k T / (q² N)) with the fitted N and the
//                 curve's T, or 300 K when the curve's T is unknown: within
//                 a few L_D of the surface the depletion approximation fails
//   non_uniform   N(W) largest / smallest > 1.1 over the range
//   lossy         some D > 0.1 in the range
//   rows_skipped  rows dropped by the reader or for C <= 0 / not finite
//
//   exact uniform Si curve over -10..0 V -> no warning

#include <cstddef>
#include <optional>
#include <vector>

#include "core/analysis/doping_profile.h"
#include "core/analysis/fit_range.h"
#include "core/analysis/mott_schottky.h"
#include "core/analysis/report_texts.h"

namespace tomvela::analysis {

inline constexpr double kDebyeTemperatureK = 300;  // T for L_D when unknown

struct WarningFacts {
  const PreparedCurve& curve;
  const std::vector<double>& profile;
  FitRange range;
  const MottSchottkyFit& fit;
  double permittivity = 0;
  std::optional<double> temperature_k;
  std::size_t skipped_rows = 0;  // the reader's and the preparation's
};

// L_D [m] for N [cm⁻³].
double DebyeLength(double permittivity, double temperature_k, double nd_cm3);

std::vector<texts::WarningText> FitWarnings(const WarningFacts& facts);

}  // namespace tomvela::analysis
