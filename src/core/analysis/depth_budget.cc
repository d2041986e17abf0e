// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysis/depth_budget.h"

#include <algorithm>
#include <cmath>

#include "core/analysis/analysis_warnings.h"
#include "core/analysis/doping_profile.h"

namespace tomvela::analysis {
// Works out how deep a fitted range reaches and which points lie too shallow. Depths come from the
// curve's 1/c², and profile[i] belongs to the same point as inv_c2[i]. Ranges are half-open,
// [first, last), and must hold a point, since their extremes are dereferenced. AveragedOverDepth
// judges the span that DepthSpanOf returns.
DepthSpan DepthSpanOf(const PreparedCurve& c, const std::vector<double>& profile,
                      const FitRange& range, double permittivity) {
  DepthSpan span;
  // W grows with 1/c², so the extremes of 1/c² give the depths.
  const auto first = c.inv_c2.begin() + static_cast<std::ptrdiff_t>(range.first);
  const auto last = c.inv_c2.begin() + static_cast<std::ptrdiff_t>(range.last);
  const auto [low, high] = std::minmax_element(first, last);
  span.from_um = DepletionDepth(*low, permittivity) * kMicrometresPerMetre;
  span.to_um = DepletionDepth(*high, permittivity) * kMicrometresPerMetre;
  // An empty or short profile only cuts this loop; with no finite N(W) both extremes stay unset.
  for (std::size_t i = range.first; i < range.last && i < profile.size(); ++i) {
    const double n = profile[i];
    if (!std::isfinite(n)) continue;
    // The first finite value seeds both extremes through value_or.
    span.profile_min_cm3 = std::min(span.profile_min_cm3.value_or(n), n);
    span.profile_max_cm3 = std::max(span.profile_max_cm3.value_or(n), n);
  }
  return span;
}

bool AveragedOverDepth(const DepthSpan& span, double nd_sigma_cm3) {
  if (!span.profile_min_cm3 || !span.profile_max_cm3) return false;
  return *span.profile_max_cm3 - *span.profile_min_cm3 > kAveragedSpreadSigmas * nd_sigma_cm3;
}

std::vector<bool> ShallowPoints(const PreparedCurve& c, const std::vector<double>& profile,
                                double permittivity, double temperature_k,
                                std::optional<double> bulk_nd_cm3) {
  std::vector<bool> marks(profile.size());
  // A fitted N that is infinite, NaN or not positive is ignored, and each point's own N(W)
  // decides.
  const bool bulk = bulk_nd_cm3 && std::isfinite(*bulk_nd_cm3) && *bulk_nd_cm3 > 0;
  for (std::size_t i = 0; i < profile.size() && i < c.inv_c2.size(); ++i) {
    const double n = profile[i];
    // An infinite N(W) has no Debye length to speak of; it is not drawn.
    if (!std::isfinite(n) || !(n > 0)) continue;
    // A lower N means a longer Debye length, so the fitted N can add marks but not remove one.
    const double debye = DebyeLength(permittivity, temperature_k, bulk ? std::min(n, *bulk_nd_cm3) : n);
    marks[i] = DepletionDepth(c.inv_c2[i], permittivity) < kShallowDebyeLengths * debye;
  }
  return marks;
}

std::optional<double> EdgeRatio(const PreparedCurve& c, const FitRange& range, double permittivity,
                                std::optional<double> area_m2) {
  // Written as a negated comparison so that a NaN area gives none too.
  if (!area_m2 || !(*area_m2 > 0)) return std::nullopt;
  const auto first = c.inv_c2.begin() + static_cast<std::ptrdiff_t>(range.first);
  const auto last = c.inv_c2.begin() + static_cast<std::ptrdiff_t>(range.last);
  const double deepest = DepletionDepth(*std::max_element(first, last), permittivity);
  // Metres over metres: the area must come in m², not mm².
  return deepest / std::sqrt(*area_m2);
}

}  // namespace tomvela::analysis
