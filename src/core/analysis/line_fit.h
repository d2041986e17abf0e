// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Ordinary least squares of y against x: y = slope x + intercept, with the
// standard errors and covariance from the residual variance on n - 2 degrees
// of freedom. The sums are taken about the means, so a voltage offset or a
// 1/C² of 1e20 does not cost digits.
//
//   x {0, 1, 2}, y {1, 3, 5}  -> slope 2, intercept 1, errors 0, r2 1, n 3
//   x {1, 1, 1}               -> throws Error (all voltages equal)
//   x {0, 1}                  -> throws Error (fewer than 3 points)

#include <cstddef>
#include <span>

namespace tomvela::analysis {

struct LineFit {
  double slope = 0;
  double intercept = 0;
  double slope_sigma = 0;
  double intercept_sigma = 0;
  double covariance = 0;  // cov(slope, intercept)
  double r2 = 0;          // 1 when y is constant and fitted exactly
  std::size_t n = 0;
};

// x and y have the same length. Throws Error for fewer than 3 points or when
// all x are equal.
LineFit FitLine(std::span<const double> x, std::span<const double> y);

}  // namespace tomvela::analysis
