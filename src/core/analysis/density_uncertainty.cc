// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysis/density_uncertainty.h"

#include <algorithm>
#include <cmath>

#include "core/analysis/mott_schottky.h"

namespace tomvela::analysis {
namespace {

// Sums of x and y about a fixed point of the range, so that a refit only
// adds or removes the points at its ends; a centre inside the range keeps
// the differences small, and the slope loses no more digits than a fit
// about the mean would.
struct ShiftedSums {
  double x0 = 0, y0 = 0;
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;

  void Add(double x, double y, double sign) {
    const double dx = x - x0, dy = y - y0;
    n += sign;
    sx += sign * dx;
    sy += sign * dy;
    sxx += sign * dx * dx;
    sxy += sign * dx * dy;
  }
  // none when the x do not spread.
  std::optional<double> Slope() const {
    const double denominator = n * sxx - sx * sx;
    if (!(denominator > 0)) return std::nullopt;
    return (n * sxy - sx * sy) / denominator;
  }
};

// The range's sums with the points [from, to) added (sign 1) or removed (-1).
ShiftedSums Moved(ShiftedSums sums, const PreparedCurve& c, std::size_t from, std::size_t to,
                  double sign) {
  for (std::size_t i = from; i < to; ++i) sums.Add(c.voltage[i], c.inv_c2[i], sign);
  return sums;
}

}  // namespace

bool ValidAreaSigma(double area_sigma) { return area_sigma >= 0 && area_sigma < 1; }

std::optional<double> AreaDensitySigma(double nd_cm3, std::optional<double> area_sigma,
                                       bool per_area) {
  if (!area_sigma || per_area) return std::nullopt;
  return 2 * *area_sigma * nd_cm3;
}

std::optional<double> RangeDensitySigma(const PreparedCurve& c, const FitRange& range,
                                        double nd_cm3, double permittivity) {
  const std::size_t first = range.first, last = range.last, size = c.voltage.size();
  const std::size_t k = kRangeShiftPoints;
  if (last > size || first >= last) return std::nullopt;
  ShiftedSums base;
  const std::size_t middle = first + (last - first) / 2;
  base.x0 = c.voltage[middle];
  base.y0 = c.inv_c2[middle];
  // The one pass over the range, in locals: it runs on every refit.
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (std::size_t i = first; i < last; ++i) {
    const double dx = c.voltage[i] - base.x0, dy = c.inv_c2[i] - base.y0;
    sx += dx;
    sy += dy;
    sxx += dx * dx;
    sxy += dx * dy;
  }
  base.n = static_cast<double>(last - first);
  base.sx = sx;
  base.sy = sy;
  base.sxx = sxx;
  base.sxy = sxy;
  const std::size_t points = last - first;
  std::optional<ShiftedSums> refits[4];
  if (first >= k) refits[0] = Moved(base, c, first - k, first, 1);  // first end out
  if (last + k <= size) refits[1] = Moved(base, c, last, last + k, 1);
  if (points >= k + kMinRangeShiftFit) {
    refits[2] = Moved(base, c, first, first + k, -1);  // first end in
    refits[3] = Moved(base, c, last - k, last, -1);
  }
  std::optional<double> largest;
  for (const std::optional<ShiftedSums>& sums : refits) {
    const std::optional<double> slope = sums ? sums->Slope() : std::nullopt;
    if (!slope || *slope == 0) continue;
    const double moved = std::fabs(DensityFromSlope(*slope, permittivity) - nd_cm3);
    if (std::isfinite(moved)) largest = std::max(largest.value_or(0), moved);
  }
  return largest;
}

}  // namespace tomvela::analysis
