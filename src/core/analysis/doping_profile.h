// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The doping profile N(W) of a prepared curve:
//   N(W) = 2 / (q e0 es |d(1/c²)/dV|)   at depth   W = e0 es / c
// The derivative at a point is the slope of the least-squares line of 1/c²
// against V over `window` neighbouring points centred on it, so uneven voltage
// steps are handled by the regression itself. A point too near an end for a
// centred window (the first and last window / 2) takes the derivative, at its
// own voltage, of the least-squares parabola through the first or last
// `window` points: each end point has its own value, exact for a uniform
// curve and following a gradient to the end. Time is linear in the points.
//
//   a uniform curve of N 1e16, window 5 -> {1e16, 1e16, ...}, one per point
//   1/c² = a + bV + cV², even steps      -> 2 / (q e0 es |b + 2cV|) at every V
//   fewer points than the window        -> one window over all of them (>= 3)

#include <cstddef>
#include <vector>

#include "core/analysis/prepared_curve.h"

namespace tomvela::analysis {

inline constexpr std::size_t kDefaultProfileWindow = 5;

// Whether `window` can be a profile's window: odd and at least 3.
//   3, 5, 7 -> true;   1, 4 -> false
bool ValidProfileWindow(std::size_t window);

// N(W) [cm⁻³] at each point of the curve (infinite where the local slope is
// 0); empty for fewer than 3 points. Only N is kept: a million points are
// profiled on every automatic range, and W follows from 1/c² alone.
// `window` must be valid (AnalyzeCurve refuses one that is not first).
std::vector<double> DopingProfile(const PreparedCurve& curve, double permittivity,
                                  std::size_t window = kDefaultProfileWindow);

// W = e0 es / c [m] from 1/c² [m⁴/F²].
double DepletionDepth(double inv_c2, double permittivity);

// W is shown in micrometres everywhere: W [m] * kMicrometresPerMetre -> W [µm].
inline constexpr double kMicrometresPerMetre = 1e6;

}  // namespace tomvela::analysis
