// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A straight line through points by ordinary least squares, written out here
// for the tests rather than taken from the code under test.
//   x {0, 1, 2}, y {1, 3, 5} -> slope 2, intercept 1, both σ 0

#include <cmath>
#include <cstddef>
#include <vector>

namespace tomvela::analysis::testing {

struct Ols {
  double slope, intercept, slope_sigma, intercept_sigma;
};

// y = slope x + intercept by the normal equations, the errors from the
// residuals on n - 2 degrees of freedom.
inline Ols OrdinaryLeastSquares(const std::vector<double>& x, const std::vector<double>& y) {
  const double n = static_cast<double>(x.size());
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sx += x[i];
    sy += y[i];
    sxx += x[i] * x[i];
    sxy += x[i] * y[i];
  }
  const double d = n * sxx - sx * sx;
  const double slope = (n * sxy - sx * sy) / d;
  const double intercept = (sy - slope * sx) / n;
  double rss = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    rss += std::pow(y[i] - slope * x[i] - intercept, 2);
  }
  const double s2 = rss / (n - 2);
  return {slope, intercept, std::sqrt(s2 * n / d), std::sqrt(s2 * sxx / d)};
}

}  // namespace tomvela::analysis::testing
