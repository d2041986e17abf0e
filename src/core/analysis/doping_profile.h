#pragma once
// The doping profile N(W) of a prepared curve:
//   N(W) = 2 / (q e0 es |d(1/c²)/dV|)   at depth   W = e0 es / c
// The derivative at a point is the slope of the least-squares line of 1/c²
// against V over kProfileWindow neighbouring points centred on it (at the
// ends, the first or last kProfileWindow points), so uneven voltage steps are
// handled by the regression itself. Time is linear in the number of points.
//
//   a uniform curve of N 1e16 -> every point's nd_cm3 1e16
//   4 points or fewer         -> one line over all of them (at least 3)

#include <cstddef>
#include <vector>

#include "core/analysis/prepared_curve.h"

namespace tomvela::analysis {

inline constexpr std::size_t kProfileWindow = 5;

// At the voltage of the curve's point of the same index.
struct ProfilePoint {
  double depth_m = 0;  // W [m]
  double nd_cm3 = 0;   // N(W) [cm⁻³]; not finite where the local slope is 0
};

// One point per point of the curve; empty for fewer than 3 points.
std::vector<ProfilePoint> DopingProfile(const PreparedCurve& curve, double permittivity);

}  // namespace tomvela::analysis
