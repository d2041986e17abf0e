// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysis/doping_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/analysis/mott_schottky.h"
#include "core/model/model.h"

namespace tomvela::analysis {
namespace {

// The slope of y against x over [first, last), in one pass over the offsets
// from the window's first point: they span only the window, so the sums
// lose no digits to a large voltage or 1/c².
double LocalSlope(const std::vector<double>& x, const std::vector<double>& y, std::size_t first,
                  std::size_t last) {
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (std::size_t i = first + 1; i < last; ++i) {
    const double dx = x[i] - x[first], dy = y[i] - y[first];
    sx += dx;
    sy += dy;
    sxx += dx * dx;
    sxy += dx * dy;
  }
  const double n = static_cast<double>(last - first);
  return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

}  // namespace

double DepletionDepth(double inv_c2, double permittivity) {
  return physics::kVacuumPermittivity * permittivity * std::sqrt(inv_c2);
}

std::vector<double> DopingProfile(const PreparedCurve& curve, double permittivity) {
  const std::size_t n = curve.voltage.size();
  if (n < 3) return {};
  const std::size_t window = std::min(kProfileWindow, n);
  const double density_times_slope = DensityFromSlope(1, permittivity);
  std::vector<double> profile(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t first = std::min(i - std::min(i, window / 2), n - window);
    const double slope = LocalSlope(curve.voltage, curve.inv_c2, first, first + window);
    profile[i] = slope == 0 ? std::numeric_limits<double>::infinity()
                            : density_times_slope / std::fabs(slope);
  }
  return profile;
}

}  // namespace tomvela::analysis
