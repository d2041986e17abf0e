// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/admittance/inflection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace tomvela::analysis {
namespace {

// The indices of the window around at: all within half_width in x, else the
// `least` nearest.
std::vector<std::size_t> WindowAround(const std::vector<double>& x, std::size_t at,
                                      double half_width, std::size_t least) {
  // A half_width of 0 finds just the point itself and those at the same x, which forces the choice
  // by count. That choice comes back in order of distance, not of x, so callers must not take the
  // first and last entries for the ends. With fewer points than least, all are returned.
  std::vector<std::size_t> in;
  for (std::size_t j = 0; j < x.size(); ++j) {
    if (std::abs(x[j] - x[at]) <= half_width) in.push_back(j);
  }
  if (in.size() >= least) return in;
  std::vector<std::size_t> all(x.size());
  std::iota(all.begin(), all.end(), std::size_t{0});
  const std::size_t n = std::min(least, all.size());
  std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n), all.end(),
                    [&](std::size_t a, std::size_t b) {
                      return std::abs(x[a] - x[at]) < std::abs(x[b] - x[at]);
                    });
  all.resize(n);
  return all;
}

// Frequencies must be positive, since the logarithm of zero would put an infinity into the grid.
std::vector<double> LnF(const std::vector<SpectrumPoint>& points) {
  std::vector<double> x;
  x.reserve(points.size());
  for (const SpectrumPoint& p : points) x.push_back(std::log(p.frequency_hz));
  return x;
}

// x is on the caller's axis, with x0 added back, and sigma is in the same unit: for FindStep both
// are in ln f.
struct Vertex {
  double x = 0, sigma = 0;
};

// Least-squares parabola y = a u² + b u + c with u = x − x0, its vertex and
// the vertex's σ by propagation through cov(a, b).
std::optional<Vertex> ParabolaVertex(const std::vector<double>& x, const std::vector<double>& y,
                                     const std::vector<std::size_t>& at, double x0) {
  // Normal equations in (c, b, a).
  std::array<std::array<double, 3>, 3> m{};
  std::array<double, 3> r{};
  for (const std::size_t j : at) {
    // Centring on x0 keeps the sums up to u⁴ small; with ln f near 10 the uncentred columns would
    // be almost proportional and the determinant lost to rounding.
    const double u = x[j] - x0;
    const std::array<double, 3> row{1.0, u, u * u};
    for (std::size_t i = 0; i < 3; ++i) {
      for (std::size_t k = 0; k < 3; ++k) m[i][k] += row[i] * row[k];
      r[i] += row[i] * y[j];
    }
  }
  // The inverse by cofactors: a 3 × 3 needs no more.
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  // Fewer than three distinct x leave the matrix singular; the negated test also turns away a NaN.
  if (!(std::abs(det) > 0)) return std::nullopt;
  std::array<std::array<double, 3>, 3> inv{};
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t k = 0; k < 3; ++k) {
      // Counting the two remaining rows and columns cyclically gives each cofactor its sign
      // without a separate factor. Rows are chosen by k and columns by i, which is the
      // transposition the inverse needs.
      const std::size_t i1 = (k + 1) % 3, i2 = (k + 2) % 3, k1 = (i + 1) % 3, k2 = (i + 2) % 3;
      inv[i][k] = (m[i1][k1] * m[i2][k2] - m[i1][k2] * m[i2][k1]) / det;
    }
  }
  std::array<double, 3> coef{};
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t k = 0; k < 3; ++k) coef[i] += inv[i][k] * r[k];
  }
  const double c = coef[0], b = coef[1], a = coef[2];
  // A parabola that opens upwards or is flat has no maximum, so its vertex would not be a peak.
  if (!(a < 0)) return std::nullopt;
  double rss = 0;
  for (const std::size_t j : at) {
    const double u = x[j] - x0;
    rss += std::pow(y[j] - (a * u * u + b * u + c), 2);
  }
  // Three points determine the parabola exactly and leave no residual to estimate the scatter
  // from, so σ is then 0.
  const double s2 = at.size() > 3 ? rss / static_cast<double>(at.size() - 3) : 0.0;
  // The derivatives of u = −b / (2a). In inv, index 2 belongs to a and index 1 to b, following the
  // order (c, b, a) of the normal equations.
  const double du_da = b / (2 * a * a), du_db = -1 / (2 * a);
  const double var = s2 * (du_da * du_da * inv[2][2] + du_db * du_db * inv[1][1] +
                           2 * du_da * du_db * inv[1][2]);
  const double vertex = -b / (2 * a);
  // Rounding can leave a tiny negative variance when the residuals are almost zero, and its root
  // would be NaN.
  return Vertex{x0 + vertex, std::sqrt(std::max(var, 0.0))};
}

}  // namespace

std::string_view StepReasonCode(StepReason reason) {
  switch (reason) {
    case StepReason::kUsable:
      return "";
    case StepReason::kNoStep:
      return "no_step";
    case StepReason::kStepAtEdge:
      return "step_at_edge";
    case StepReason::kMergesWithRolloff:
      return "merges_with_rolloff";
  }
  return "";
}

// Two points are the least that hold an interval to interpolate in; with fewer, the result is
// empty. The sweep must be sorted, because the search for the interval only moves forward.
MinusSlope MinusSlopeInLnF(const std::vector<SpectrumPoint>& points) {
  MinusSlope out;
  if (points.size() < 2) return out;
  const std::vector<double> x = LnF(points);
  const double step = std::log(10.0) / kGridPerDecade;
  // The grid starts at the lowest frequency and may stop up to one step short of the highest, so
  // no value is extrapolated beyond the sweep. Two decades give about 81 points.
  const auto n = static_cast<std::size_t>(std::floor((x.back() - x.front()) / step)) + 1;
  std::vector<double> grid(n), c(n);
  std::size_t at = 0;  // the measured interval [at, at + 1] holding the grid point
  for (std::size_t k = 0; k < n; ++k) {
    grid[k] = x.front() + static_cast<double>(k) * step;
    while (at + 2 < x.size() && x[at + 1] < grid[k]) ++at;
    // Two readings at the same frequency have no width to divide by; the first one's capacitance
    // is then taken.
    const double span = x[at + 1] - x[at];
    const double t = span > 0 ? (grid[k] - x[at]) / span : 0.0;
    c[k] = points[at].capacitance_f + t * (points[at + 1].capacitance_f - points[at].capacitance_f);
  }
  // A step is ln 10 / 40 = 0.0576, so 0.25 holds 4.34 steps and the window reaches 4 points each
  // way, 9 in all. The small addition keeps a whole ratio from being rounded down by one.
  const auto half = static_cast<std::size_t>(std::floor(kSlopeHalfWidth / step + 1e-9));
  out.frequency_hz.reserve(n);
  out.minus_slope_f.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    // The indices are unsigned: k − half below zero would wrap to a huge number, so the window is
    // cut at the start instead.
    const std::size_t from = k > half ? k - half : 0;
    const std::size_t to = std::min(n - 1, k + half);
    double mx = 0, my = 0;
    for (std::size_t j = from; j <= to; ++j) {
      mx += grid[j];
      my += c[j];
    }
    const auto count = static_cast<double>(to - from + 1);
    mx /= count;
    my /= count;
    double sxx = 0, sxy = 0;
    for (std::size_t j = from; j <= to; ++j) {
      sxx += (grid[j] - mx) * (grid[j] - mx);
      sxy += (grid[j] - mx) * (c[j] - my);
    }
    out.frequency_hz.push_back(std::exp(grid[k]));
    // A grid of a single point has no spread in ln f, and its slope is set to 0.
    out.minus_slope_f.push_back(sxx > 0 ? -sxy / sxx : 0.0);
  }
  return out;
}

// The slope is kept in the result even when the step is refused, and the early returns rely on the
// reason starting as kNoStep. The peak is sought first, then its size, then its two flanks; f0 is
// set just for a usable step.
StepFinding FindStep(const std::vector<SpectrumPoint>& points) {
  StepFinding found;
  if (points.size() < kSlopeMinPoints) return found;
  found.slope = MinusSlopeInLnF(points);
  const std::vector<double>& d = found.slope.minus_slope_f;
  std::vector<double> x;
  for (const double f : found.slope.frequency_hz) x.push_back(std::log(f));
  const double top = x.back() - kTopMarginDecades * std::log(10.0);
  std::size_t last = 0;  // the last grid point below the top half-decade
  while (last + 1 < x.size() && x[last + 1] <= top) ++last;
  // The search ends at last, so a larger roll-off in the top half-decade cannot take the place of
  // the step.
  const auto peak = static_cast<std::size_t>(
      std::max_element(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(last) + 1) - d.begin());
  found.peak_f = d[peak];
  found.peak_at_hz = found.slope.frequency_hz[peak];
  // With 2 nF at the lowest frequency the peak must exceed 20 pF. Written as a negation so that a
  // NaN counts as no step.
  if (!(d[peak] > kMinPeakFraction * points.front().capacitance_f)) return found;
  const double fall = kFallFraction * d[peak];
  const bool falls_below = std::any_of(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(peak),
                                       [&](double v) { return v <= fall; });
  // This side is searched to the end of the grid, top half-decade included: a step just below the
  // limit may finish falling there. A 0.5 nF peak needs a value of 0.375 nF or less on each side.
  const bool falls_above = std::any_of(d.begin() + static_cast<std::ptrdiff_t>(peak) + 1, d.end(),
                                       [&](double v) { return v <= fall; });
  if (!falls_below) {
    found.reason = StepReason::kStepAtEdge;
    return found;
  }
  if (peak == last || !falls_above) {
    found.reason = StepReason::kMergesWithRolloff;
    return found;
  }
  found.reason = StepReason::kUsable;
  // The zero width makes WindowAround fall back on the kPeakPoints nearest grid points.
  const std::vector<std::size_t> near = WindowAround(x, peak, 0.0, kPeakPoints);
  const auto vertex = ParabolaVertex(x, d, near, x[peak]);
  const auto [lo, hi] = std::minmax_element(near.begin(), near.end(),
                                            [&](std::size_t a, std::size_t b) { return x[a] < x[b]; });
  // A vertex outside the points it was fitted to is an extrapolation and is not taken.
  if (vertex && vertex->x >= x[*lo] && vertex->x <= x[*hi]) {
    found.f0_hz = std::exp(vertex->x);
    // The vertex's σ is in ln f, and df = f · d(ln f) turns it into Hz.
    found.f0_sigma_hz = *found.f0_hz * vertex->sigma;
  } else {
    // A flat top the parabola cannot place: the grid point itself, within
    // the span of its neighbours.
    found.f0_hz = found.slope.frequency_hz[peak];
    // Five neighbouring grid points span four steps, so this is one step in ln f, about 5.8 % of
    // f0.
    found.f0_sigma_hz = *found.f0_hz * (x[*hi] - x[*lo]) / 4;
  }
  return found;
}

}  // namespace tomvela::analysis
