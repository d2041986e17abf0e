// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysis/fit_range.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <string>

#include "core/analysis/line_fit.h"
#include "core/analysis/report_texts.h"
#include "core/errors/errors.h"

namespace tomvela::analysis {
namespace {

// Picks the points to fit, as half-open index ranges. GivenRange finds voltage limits by binary
// search, so voltages must ascend. AutomaticRange first keeps the points where a line through the
// whole curve is positive, then seeks the widest stretch of nearly constant N among them, and
// falls back to all of them when there is none.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The points where the first line's 1/c² is positive: one run, since the
// line changes sign once.
std::pair<std::size_t, std::size_t> BeforeIntercept(const PreparedCurve& curve) {
  const LineFit line = FitLine(curve.voltage, curve.inv_c2);
  std::size_t first = 0, last = curve.voltage.size();
  const auto positive = [&](std::size_t i) {
    return line.slope * curve.voltage[i] + line.intercept > 0;
  };
  while (first < last && !positive(first)) ++first;
  while (last > first && !positive(last - 1)) --last;
  // A line that is positive nowhere leaves first == last, an empty run that AutomaticRange
  // refuses.
  return {first, last};
}

// The widest run in [first, last) with max / min of N within kUniformRatio,
// by two pointers and monotonic queues of the run's largest and smallest N.
std::optional<FitRange> WidestUniformRun(const std::vector<double>& profile,
                                         const std::vector<bool>& excluded, std::size_t first,
                                         std::size_t last) {
  std::optional<FitRange> best;
  double best_ratio = kInfinity;
  std::deque<std::size_t> largest, smallest;
  std::size_t start = first;
  for (std::size_t j = first; j < last; ++j) {
    const double n = profile[j];
    // Such a point ends the run, and the next starts after it, so no range spans it. An empty
    // excluded list bars nothing.
    if (!std::isfinite(n) || (j < excluded.size() && excluded[j])) {
      largest.clear();
      smallest.clear();
      start = j + 1;
      continue;
    }
    while (!largest.empty() && profile[largest.back()] <= n) largest.pop_back();
    while (!smallest.empty() && profile[smallest.back()] >= n) smallest.pop_back();
    // Both queues hold indices in rising order, with the run's extreme at the front.
    largest.push_back(j);
    smallest.push_back(j);
    // Drops points from the left until the run is uniform again. Were the limit 1.5, N of 1, 1.4,
    // 2 would move start to 1 at the third point, as 2 > 1.5 but 2 <= 2.1.
    while (profile[largest.front()] > kUniformRatio * profile[smallest.front()]) {
      ++start;
      if (largest.front() < start) largest.pop_front();
      if (smallest.front() < start) smallest.pop_front();
    }
    const std::size_t width = j + 1 - start;
    if (width < kMinAutoPoints) continue;
    const double ratio = profile[largest.front()] / profile[smallest.front()];
    const std::size_t best_width = best ? best->last - best->first : 0;
    // Width counts first, then the smaller ratio; on a full tie the earlier run stays.
    if (width > best_width || (width == best_width && ratio < best_ratio)) {
      best = FitRange{start, j + 1, true, false};
      best_ratio = ratio;
    }
  }
  return best;
}

}  // namespace

FitRange GivenRange(const PreparedCurve& curve, std::optional<double> from,
                    std::optional<double> to) {
  double low = from.value_or(-kInfinity), high = to.value_or(kInfinity);
  if (std::isnan(low) || std::isnan(high)) throw Error(std::string(Translate(texts::kBadRange)));
  // Limits may come in either order: 0.4 to 0 selects the same points as 0 to 0.4.
  if (low > high) std::swap(low, high);
  const auto& v = curve.voltage;
  const auto first = std::lower_bound(v.begin(), v.end(), low);
  // upper_bound keeps points lying exactly on the upper limit.
  const auto last = std::upper_bound(v.begin(), v.end(), high);
  // Also reached when both limits fall between neighbours: 0.02 to 0.08 on points 0 and 0.1 gives
  // index 1 twice.
  if (first >= last) throw Error(std::string(Translate(texts::kRangeOutsideData)));
  return {static_cast<std::size_t>(first - v.begin()), static_cast<std::size_t>(last - v.begin()),
          false, false};
}

FitRange AutomaticRange(const PreparedCurve& curve, const std::vector<double>& profile,
                        const std::vector<bool>& excluded) {
  if (curve.voltage.size() < 3) throw Error(std::string(Translate(texts::kTooFewPoints)));
  const auto [first, last] = BeforeIntercept(curve);
  if (last - first < 3) throw Error(std::string(Translate(texts::kNoAutoRange)));
  if (auto run = WidestUniformRun(profile, excluded, first, last)) return *run;
  return {first, last, true, true};
}

double ProfileRatio(const std::vector<double>& profile, std::size_t first, std::size_t last) {
  double low = kInfinity, high = 0;
  for (std::size_t i = first; i < last && i < profile.size(); ++i) {
    const double n = profile[i];
    if (!std::isfinite(n)) return kInfinity;
    low = std::min(low, n);
    high = std::max(high, n);
  }
  // An empty range leaves high at 0 and so returns infinity, never a ratio that looks uniform.
  return low > 0 && high > 0 ? high / low : kInfinity;
}

}  // namespace tomvela::analysis
