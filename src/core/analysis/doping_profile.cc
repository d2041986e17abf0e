#include "core/analysis/doping_profile.h"

#include <algorithm>
#include <limits>

#include "core/analysis/mott_schottky.h"
#include "core/model/junction.h"

namespace tomvela::analysis {
namespace {

// The slope of y against x over [first, last), about the window's means.
double LocalSlope(const std::vector<double>& x, const std::vector<double>& y, std::size_t first,
                  std::size_t last) {
  double x_mean = 0, y_mean = 0;
  for (std::size_t i = first; i < last; ++i) {
    x_mean += x[i];
    y_mean += y[i];
  }
  const double count = static_cast<double>(last - first);
  x_mean /= count;
  y_mean /= count;
  double sxx = 0, sxy = 0;
  for (std::size_t i = first; i < last; ++i) {
    sxx += (x[i] - x_mean) * (x[i] - x_mean);
    sxy += (x[i] - x_mean) * (y[i] - y_mean);
  }
  return sxy / sxx;
}

}  // namespace

std::vector<ProfilePoint> DopingProfile(const PreparedCurve& curve, double permittivity) {
  const std::size_t n = curve.voltage.size();
  if (n < 3) return {};
  std::vector<double> y(n);
  for (std::size_t i = 0; i < n; ++i) y[i] = 1 / (curve.capacitance[i] * curve.capacitance[i]);
  const std::size_t window = std::min(kProfileWindow, n);
  const double permittivity_si = physics::kVacuumPermittivity * permittivity;
  std::vector<ProfilePoint> profile(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t first = std::min(i - std::min(i, window / 2), n - window);
    const double slope = LocalSlope(curve.voltage, y, first, first + window);
    profile[i].voltage = curve.voltage[i];
    profile[i].depth_m = permittivity_si / curve.capacitance[i];
    profile[i].nd_cm3 = slope == 0 ? std::numeric_limits<double>::infinity()
                                   : DensityFromSlope(slope, permittivity);
  }
  return profile;
}

}  // namespace tomvela::analysis
