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

// The derivative at x[at] of the least-squares parabola of y against x over
// [first, last). The offsets are taken from the window's mean voltage and
// scaled by its half span, so the normal equations stay well conditioned for
// any voltage or step; y is taken from its first value for the same reason.
double ParabolaSlopeAt(const std::vector<double>& x, const std::vector<double>& y,
                       std::size_t first, std::size_t last, std::size_t at) {
  const double count = static_cast<double>(last - first);
  double mean = 0;
  for (std::size_t i = first; i < last; ++i) mean += x[i];
  mean /= count;
  const double scale = std::max(std::fabs(x[first] - mean), std::fabs(x[last - 1] - mean));
  double s1 = 0, s2 = 0, s3 = 0, s4 = 0, t0 = 0, t1 = 0, t2 = 0;
  for (std::size_t i = first; i < last; ++i) {
    const double u = (x[i] - mean) / scale, u2 = u * u, dy = y[i] - y[first];
    s1 += u;
    s2 += u2;
    s3 += u2 * u;
    s4 += u2 * u2;
    t0 += dy;
    t1 += u * dy;
    t2 += u2 * dy;
  }
  // y = a + b u + c u²: Cramer's rule on the 3 × 3 normal equations.
  const double det =
      count * (s2 * s4 - s3 * s3) - s1 * (s1 * s4 - s3 * s2) + s2 * (s1 * s3 - s2 * s2);
  const double det_b =
      count * (t1 * s4 - s3 * t2) - t0 * (s1 * s4 - s3 * s2) + s2 * (s1 * t2 - t1 * s2);
  const double det_c =
      count * (s2 * t2 - t1 * s3) - s1 * (s1 * t2 - t1 * s2) + t0 * (s1 * s3 - s2 * s2);
  const double u_at = (x[at] - mean) / scale;
  return (det_b + 2 * det_c * u_at) / det / scale;
}

}  // namespace

bool ValidProfileWindow(std::size_t window) { return window >= 3 && window % 2 == 1; }

double DepletionDepth(double inv_c2, double permittivity) {
  return physics::kVacuumPermittivity * permittivity * std::sqrt(inv_c2);
}

std::vector<double> DopingProfile(const PreparedCurve& curve, double permittivity,
                                  std::size_t profile_window) {
  const std::size_t n = curve.voltage.size();
  if (n < 3) return {};
  const std::size_t window = std::min(profile_window, n);
  const double density_times_slope = DensityFromSlope(1, permittivity);
  std::vector<double> profile(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t first = std::min(i - std::min(i, window / 2), n - window);
    const bool centred = window % 2 == 1 && i == first + window / 2;
    const double slope =
        centred ? LocalSlope(curve.voltage, curve.inv_c2, first, first + window)
                : ParabolaSlopeAt(curve.voltage, curve.inv_c2, first, first + window, i);
    profile[i] = slope == 0 ? std::numeric_limits<double>::infinity()
                            : density_times_slope / std::fabs(slope);
  }
  return profile;
}

}  // namespace tomvela::analysis
