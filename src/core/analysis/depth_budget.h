// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where in the device the fitted N applies and how far the depletion picture
// holds there: the depth of the fit range and N(W)'s spread over it, the
// profile's points too near the surface for the depletion approximation, and
// how deep the range reaches against the electrode's size.
//
// Depth span: W = e0 es / c of the range's points, shallowest to deepest, and
// the smallest and largest N(W) of those points as the profile reports it
// (finite values only). The spread does not depend on the voltage step: it
// is N(W) itself, not a refit.
//   linearly graded junction N(W) = a W, range over W 1..2 µm
//     -> from 1, to 2 µm, profile min a · 1 µm, max a · 2 µm
//   uniform N 1e16 -> profile min = max = 1e16
//
// Shallow points: N(W) at a point whose W is under kShallowDebyeLengths Debye
// lengths, L_D = sqrt(es e0 k T / (q² N)) from the point's own N(W) (or the
// fitted N, where lower) and the curve's T (kDebyeTemperatureK when T is unknown). The automatic range
// leaves them out.
//   uniform Si 1e16, 300 K (L_D 41 nm): W 0.1 µm -> marked, 0.2 µm -> not
//
// Edge ratio: the range's largest W over √A. W = es e0 A / C holds for a
// planar junction; past kEdgeRatioLimit the junction's edge adds capacitance
// the formula does not know (warning edge_effect).
//   A 1 mm², W up to 10 µm -> 0.01   a curve per area -> none

#include <optional>
#include <vector>

#include "core/analysis/fit_range.h"
#include "core/analysis/prepared_curve.h"

namespace tomvela::analysis {

inline constexpr double kEdgeRatioLimit = 0.05;
// N(W)'s spread over the range past this many statistical σ: N is an average
// over the depth, and N(W) is the result to quote.
inline constexpr double kAveragedSpreadSigmas = 3;

struct DepthSpan {
  double from_um = 0, to_um = 0;                           // shallowest and deepest W of the range
  std::optional<double> profile_min_cm3, profile_max_cm3;  // none when no N(W) is finite
};

// profile is DopingProfile's for the curve; range within the curve.
DepthSpan DepthSpanOf(const PreparedCurve& curve, const std::vector<double>& profile,
                      const FitRange& range, double permittivity);

// Whether max - min of N(W) exceeds kAveragedSpreadSigmas × sigma.
//   min 1e16, max 1.1e16, σ 1e13 -> true     min = max -> false
bool AveragedOverDepth(const DepthSpan& span, double nd_sigma_cm3);

// One mark per point of the profile: true where W < kShallowDebyeLengths L_D,
// L_D from the point's own N(W), or from bulk_nd_cm3 (the fitted N) where that
// is lower: a point's N(W) inflated near the surface cannot shrink the Debye
// length of the material's doping.
//   N(W) 1e18 at W 0.04 µm, εs 10, 300 K, bulk 2.65e16 -> marked (3 L_D 0.07 µm)
//   the same without bulk                               -> not marked (3 L_D 0.012 µm)
std::vector<bool> ShallowPoints(const PreparedCurve& curve, const std::vector<double>& profile,
                                double permittivity, double temperature_k,
                                std::optional<double> bulk_nd_cm3 = std::nullopt);

// The range's largest W / √A; none for a curve per area (no area).
std::optional<double> EdgeRatio(const PreparedCurve& curve, const FitRange& range,
                                double permittivity, std::optional<double> area_m2);

}  // namespace tomvela::analysis
