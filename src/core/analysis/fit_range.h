// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which points of a prepared curve the Mott-Schottky line is fitted to.
//
// Given a range: the points with from <= V <= to (either end open; the ends
// may come in either order).
// Automatic, and deterministic: a first line through all points fixes the
// voltage intercept; only points before it (where that line's 1/c² is
// positive) are candidates. Among them, the widest run of at least
// kMinAutoPoints neighbouring points over which N(W) stays within
// kUniformRatio (largest / smallest) is chosen; equal widths go to the
// smaller ratio, then to the lower voltage. A point marked in `excluded`
// (too shallow for the depletion picture, depth_budget.h) ends a run as a
// point without a finite N(W) does. Without such a run, all candidates are
// taken (fallback).
//
//   exact uniform curve, V -10..0 V, automatic -> all points, not fallback
//   V -2..0, from 5, to 6                     -> throws Error (outside the data)

#include <cstddef>
#include <optional>
#include <vector>

#include "core/analysis/doping_profile.h"
#include "core/analysis/prepared_curve.h"

namespace tomvela::analysis {

inline constexpr std::size_t kMinAutoPoints = 5;
inline constexpr double kUniformRatio = 1.1;

struct FitRange {
  std::size_t first = 0, last = 0;  // points [first, last)
  bool automatic = false;
  bool fallback = false;  // automatic, but no uniform run was found
};

// Throws Error when the given range holds no point or when fewer than 3
// points lie before the intercept.
FitRange GivenRange(const PreparedCurve& curve, std::optional<double> from,
                    std::optional<double> to);
// `excluded` is empty or has one mark per point of the profile.
FitRange AutomaticRange(const PreparedCurve& curve, const std::vector<double>& profile,
                        const std::vector<bool>& excluded = {});

// max / min of N(W) over [first, last); infinite when a value is not finite.
// profile is DopingProfile's.
double ProfileRatio(const std::vector<double>& profile, std::size_t first, std::size_t last);

}  // namespace tomvela::analysis
