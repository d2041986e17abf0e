// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The shares of the fitted density N's uncertainty that come from outside the
// fit, beside the fit's own standard error (the statistical σ,
// MottSchottkyFit::nd_sigma_cm3). Both are first order:
// N = 2 / (q e0 es A² |slope of 1/C²|), so N ∝ 1 / (es A²).
//
// Area: a relative uncertainty f of the electrode area A moves N by 2 f N.
// Given only when f is given and the curve's C is absolute (a curve per area
// carries no area).
//   N 1e16, f 0.05, absolute C -> 1e15      per area, or no f -> none
// Permittivity: a relative uncertainty f of es moves N by f N.
//   N 1e16, f 0.1 -> 1e15                   no f -> none
//
// How N(W) varies over the fitted depth (depth_budget.h) is the systematic
// part, not a σ: it is reported beside these, never added to them.

#include <optional>

namespace tomvela::analysis {

// 2 f N; none without f or for a curve per area.
std::optional<double> AreaDensitySigma(double nd_cm3, std::optional<double> area_sigma,
                                       bool per_area);

// f N; none without f.
std::optional<double> PermittivityDensitySigma(double nd_cm3, std::optional<double> eps_sigma);

// Whether f is a relative uncertainty the analysis takes: 0 <= f < 1.
//   0, 0.05 -> true;   1, -0.01, NaN -> false
bool ValidRelativeSigma(double fraction);

}  // namespace tomvela::analysis
