#include "core/analysis/doping_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/analysis/mott_schottky.h"
#include "core/model/junction.h"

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

std::vector<ProfilePoint> DopingProfile(const PreparedCurve& curve, double permittivity) {
  const std::size_t n = curve.voltage.size();
  if (n < 3) return {};
  const std::size_t window = std::min(kProfileWindow, n);
  const double permittivity_si = physics::kVacuumPermittivity * permittivity;
  const double density_times_slope = DensityFromSlope(1, permittivity);
  std::vector<ProfilePoint> profile(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t first = std::min(i - std::min(i, window / 2), n - window);
    const double slope = LocalSlope(curve.voltage, curve.inv_c2, first, first + window);
    profile[i].depth_m = permittivity_si * std::sqrt(curve.inv_c2[i]);
    profile[i].nd_cm3 = slope == 0 ? std::numeric_limits<double>::infinity()
                                   : density_times_slope / std::fabs(slope);
  }
  return profile;
}

}  // namespace tomvela::analysis
