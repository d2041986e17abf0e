// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The uncertainty budget of the fitted density N, beside the fit's own
// standard error (the statistical σ, MottSchottkyFit::nd_sigma_cm3):
//
// Area: N = 2 / (q e0 es A² |slope of 1/C²|), so a relative uncertainty f of
// the electrode area A moves N by 2 f N. Given only when f is given and the
// curve's C is absolute (a curve per area carries no area).
//   N 1e16, f 0.05, absolute C -> 1e15      per area, or no f -> none
//
// Range: how much N depends on where the range ends. Each end of the range
// [first, last) is moved by kRangeShiftPoints points, outward and inward,
// one end at a time (four refits at most); a refit is made only when the
// moved range lies within the curve's points and keeps at least
// kMinRangeShiftFit points. The sensitivity is the largest |N' - N| over the
// refits made; none when no refit can be made or none has a slope.
//   exact uniform curve, any range of >= 5 points -> 0 (to rounding)
//   3 points, the whole curve                    -> none (no refit fits)

#include <cstddef>
#include <optional>

#include "core/analysis/fit_range.h"
#include "core/analysis/prepared_curve.h"

namespace tomvela::analysis {

inline constexpr std::size_t kRangeShiftPoints = 2;
inline constexpr std::size_t kMinRangeShiftFit = 3;  // a line's fewest points

// 2 f N; none without f or for a curve per area.
std::optional<double> AreaDensitySigma(double nd_cm3, std::optional<double> area_sigma,
                                       bool per_area);

// Whether f is a relative uncertainty the analysis takes: 0 <= f < 1.
bool ValidAreaSigma(double area_sigma);

// max |N' - N| [cm⁻³] over the shifted ranges' fits of the curve's 1/c²,
// N' with the same es. One pass over the range and a few points per refit.
std::optional<double> RangeDensitySigma(const PreparedCurve& curve, const FitRange& range,
                                        double nd_cm3, double permittivity);

}  // namespace tomvela::analysis
