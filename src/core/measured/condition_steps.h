// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the rows of delimited text change their measurement condition: a
// temperature column that moves by more than kSteadyTemperatureSpanK from one
// row to the next, or a frequency column that moves by more than
// kFrequencyStepFraction of its value. Sweeps at several temperatures or
// frequencies written one after another without a blank line are then read
// as one curve each, never as one curve whose points at one voltage would be
// averaged across the conditions. A slow drift (0.1 K a row) is no step.
//
//   T 300, 300.2, 300.1, 350, 350.3   -> steps at the 4th row only
//   f 1e5, 1e5, 1e6, 1e6              -> a step at the 3rd row
//   the same at one voltage in every row -> no step (f is what is swept)
//   f 1e5, 100010 (0.01 %)            -> no step
//   a row without a value (NaN)       -> no step, and the value before it stays

#include <optional>

namespace tomvela::analysis {

inline constexpr double kFrequencyStepFraction = 0.01;

class ConditionSteps {
 public:
  // Takes a row's temperature [K], frequency [Hz] and voltage [V] (NaN
  // where the column is missing or empty); true when the temperature stepped
  // from the last row's, or the frequency did while the voltage did not stay.
  bool Take(double kelvin, double hertz, double volts);

 private:
  std::optional<double> last_kelvin_, last_hertz_, last_volts_;
};

}  // namespace tomvela::analysis
