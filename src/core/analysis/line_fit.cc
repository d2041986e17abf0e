// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysis/line_fit.h"

#include <cmath>
#include <string>

#include "core/analysis/report_texts.h"
#include "core/errors/errors.h"

namespace tomvela::analysis {

// Fits the line in three passes: the means, the sums about them, then the residuals, whose
// variance gives the errors. The length comes from x, so y must hold at least as many values.
LineFit FitLine(std::span<const double> x, std::span<const double> y) {
  const std::size_t n = x.size();
  if (n < 3) throw Error(std::string(Translate(texts::kTooFewPoints)));
  double x_mean = 0, y_mean = 0;
  for (std::size_t i = 0; i < n; ++i) {
    x_mean += x[i];
    y_mean += y[i];
  }
  const double count = static_cast<double>(n);
  x_mean /= count;
  y_mean /= count;
  double sxx = 0, sxy = 0, syy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double dx = x[i] - x_mean, dy = y[i] - y_mean;
    sxx += dx * dx;
    sxy += dx * dy;
    syy += dy * dy;
  }
  // The negated test also catches a NaN sum, which a plain comparison with zero would let through.
  if (!(sxx > 0)) throw Error(std::string(Translate(texts::kVoltagesEqual)));
  LineFit fit;
  fit.n = n;
  fit.slope = sxy / sxx;
  fit.intercept = y_mean - fit.slope * x_mean;
  double sse = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // The residual is taken about the means, not through the intercept, to keep digits when x lies
    // far from zero.
    const double r = y[i] - (y_mean + fit.slope * (x[i] - x_mean));
    sse += r * r;
  }
  const double residual_variance = sse / (count - 2);
  const double slope_variance = residual_variance / sxx;
  fit.slope_sigma = std::sqrt(slope_variance);
  fit.intercept_sigma = std::sqrt(residual_variance / count + x_mean * x_mean * slope_variance);
  fit.covariance = -x_mean * slope_variance;
  // A constant y has syy 0, and the fixed 1 avoids dividing by it.
  fit.r2 = syy > 0 ? 1 - sse / syy : 1;
  return fit;
}

}  // namespace tomvela::analysis
