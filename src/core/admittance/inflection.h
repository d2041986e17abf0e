// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The step of a capacitance spectrum and its inflection frequency f0.
//
// −dC/d ln f is taken on a grid even in ln f (kGridPerDecade points a
// decade from the lowest to the highest frequency, C interpolated linearly
// in ln f between the measured points): at each grid point, the slope of a
// least-squares line of C against ln f over the grid points within
// kSlopeHalfWidth of it (fewer at the ends). Instruments sweep on uneven,
// often piecewise-linear grids; on the even grid the window is the same
// width on both sides, so a sparse stretch of the sweep does not pull the
// peak. f0 is the vertex of a least-squares parabola of −dC/d ln f against
// ln f through the kPeakPoints grid points nearest the largest value; its σ
// comes from the parabola's coefficients' covariance (residuals on n − 3
// degrees of freedom; the grid's values are smoothed, so this σ is a lower
// bound).
//
// A peak counts only when:
//   - its largest value lies below the top half-decade of the sweep
//     (f <= f_max / √10): there the series resistance and the cables'
//     inductance pull C down, and that roll-off is no defect;
//   - −dC/d ln f falls to kFallFraction of the peak or below on both sides
//     inside the sweep;
//   - the peak exceeds kMinPeakFraction of C at the lowest frequency.
// Otherwise the reason: kNoStep (no peak of that size), kStepAtEdge (still
// rising towards the lowest frequency: the step lies below the sweep),
// kMergesWithRolloff (still rising into the top half-decade, or not falling
// before it: the step and the roll-off cannot be told apart).
//
//   C = 1 nF + 1 nF / (1 + (f/10 kHz)²), 100 Hz … 10 MHz, 20 points a decade
//     -> usable, f0 10 kHz (the peak of x²/(1+x²)² lies at x = 1), peak 0.5 nF
//   the same with f0 5 MHz -> kMergesWithRolloff
//   C constant              -> kNoStep

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/admittance/admittance_spectrum.h"

namespace tomvela::analysis {

inline constexpr double kGridPerDecade = 40;
inline constexpr double kSlopeHalfWidth = 0.25;   // in ln f: a factor 1.28 each side
inline constexpr std::size_t kSlopeMinPoints = 5; // a spectrum needs as many measured points
inline constexpr std::size_t kPeakPoints = 5;
inline constexpr double kFallFraction = 0.75;
inline constexpr double kMinPeakFraction = 0.01;
inline constexpr double kTopMarginDecades = 0.5;

enum class StepReason { kUsable, kNoStep, kStepAtEdge, kMergesWithRolloff };

// "no_step", "step_at_edge", "merges_with_rolloff"; "" for kUsable.
std::string_view StepReasonCode(StepReason reason);

struct MinusSlope {
  std::vector<double> frequency_hz;   // the even grid in ln f
  std::vector<double> minus_slope_f;  // −dC/d ln f [F] at each
};

struct StepFinding {
  MinusSlope slope;
  StepReason reason = StepReason::kNoStep;
  std::optional<double> f0_hz, f0_sigma_hz;
  double peak_f = 0;         // the largest −dC/d ln f considered [F]
  double peak_at_hz = 0;     // where it lies
};

// points sorted by frequency (admittance_spectrum.h).
MinusSlope MinusSlopeInLnF(const std::vector<SpectrumPoint>& points);
StepFinding FindStep(const std::vector<SpectrumPoint>& points);

}  // namespace tomvela::analysis
