// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The series resistance a set of impedance points allows, for the C-V and the
// C-f analyses alike. The device behind a series resistance Rs is passive: its
// conductance is never negative, so Z = Rs + Z_device gives Re Z >= Rs at
// every point. The smallest Re Z is therefore an upper bound on Rs, not a
// measurement of it: it equals Rs only where the device behind is lossless.
// Removing an Rs above Re Z at a point leaves a negative conductance there,
// a device that gives energy: that is refused.
//
// Points whose Re Z is not finite (NaN, ±inf) are passed over. An Rs within
// a relative kSeriesResistanceTolerance above Re Z is taken as Re Z: the
// exact Rs of a lossless device behind it reads back a rounding away.
//
//   Z = {1100 − 5000j, 1300 − 4000j} Ω
//     LargestSeriesResistance -> {1100 Ω, index 0}
//     CheckSeriesResistance(1000, Z) -> returns;  (3000, Z) -> throws kSeriesResistanceAboveData
//     EstimateSeriesResistance(Z) -> 1100 Ω
//   Z = {−5 − 100j} Ω (a negative conductance as measured)
//     LargestSeriesResistance -> {−5 Ω, index 0}
//     CheckSeriesResistance(0, Z) -> returns (nothing is removed)
//     CheckSeriesResistance(10, Z), EstimateSeriesResistance(Z) -> throw kNegativeConductanceForRs

#include <complex>
#include <cstddef>
#include <optional>
#include <span>

namespace tomvela::analysis {

inline constexpr double kSeriesResistanceTolerance = 1e-9;

struct SeriesResistanceBound {
  double ohm = 0;         // the smallest Re Z [Ω]; negative when a conductance is
  std::size_t index = 0;  // the point it was found at
};

// The smallest finite Re Z of the points; none when no point has one.
std::optional<SeriesResistanceBound> LargestSeriesResistance(
    std::span<const std::complex<double>> impedance);

// Throws Error (the user's message, with the largest Rs the points allow)
// when rs_ohm > 0 exceeds Re Z at some point, or some Re Z is negative. An rs
// of 0 removes nothing and always passes.
void CheckSeriesResistance(double rs_ohm, std::span<const std::complex<double>> impedance);

// The largest Rs the points allow (an upper bound, see above), >= 0. Throws
// Error when some Re Z is negative or no point has a finite one.
double EstimateSeriesResistance(std::span<const std::complex<double>> impedance);

}  // namespace tomvela::analysis
