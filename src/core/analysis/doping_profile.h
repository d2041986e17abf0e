// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The doping profile N(W) of a prepared curve:
//   N(W) = 2 / (q e0 es |d(1/c²)/dV|)   at depth   W = e0 es / c
// The derivative at a point is the slope of the least-squares line of 1/c²
// against V over kProfileWindow neighbouring points centred on it (at the
// ends, the first or last kProfileWindow points), so uneven voltage steps are
// handled by the regression itself. Time is linear in the number of points.
//
//   a uniform curve of N 1e16 -> {1e16, 1e16, ...}, one per point
//   4 points or fewer         -> one line over all of them (at least 3)

#include <cstddef>
#include <vector>

#include "core/analysis/prepared_curve.h"

namespace tomvela::analysis {

inline constexpr std::size_t kProfileWindow = 5;

// N(W) [cm⁻³] at each point of the curve (infinite where the local slope is
// 0); empty for fewer than 3 points. Only N is kept: a million points are
// profiled on every automatic range, and W follows from 1/c² alone.
std::vector<double> DopingProfile(const PreparedCurve& curve, double permittivity);

// W = e0 es / c [m] from 1/c² [m⁴/F²].
double DepletionDepth(double inv_c2, double permittivity);

}  // namespace tomvela::analysis
