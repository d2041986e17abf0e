// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The name a legend gives a curve, the same in the analysis window and in
// the batch figure: its file's name, the sweep when it is not the first, and
// its temperature, else its frequency, to 4 significant digits.
//
//   "cigs-153K.txt", sweep 1, 153 K          -> "cigs-153K.txt, 153 K"
//   "a.txt", sweep 2, no T, 10000 Hz         -> "a.txt (2), 10 kHz"
//   "a.txt", sweep 1, 298.15 K, 1 MHz        -> "a.txt, 298.1 K"
//   "a.txt", sweep 1, no T, no f             -> "a.txt"

#include <optional>
#include <string>
#include <string_view>

namespace tomvela::analysis {

struct SessionCurve;

std::string CurveLabel(std::string_view file_name, int sweep, std::optional<double> temperature_k,
                       std::optional<double> frequency_hz);

// The label of a curve of the window: its file's name without folders, its
// sweep, the T the user set, else its frequency (CurveFrequencyOf).
std::string CurveLabelOf(const SessionCurve& curve);

}  // namespace tomvela::analysis
