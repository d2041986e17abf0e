// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/measured/condition_steps.h"

#include <algorithm>
#include <cmath>

#include "core/measured/temperature_column.h"

namespace tomvela::analysis {
namespace {

// Compares with the last finite value, then keeps the new one.
bool Stepped(double value, std::optional<double>& last, bool (*apart)(double, double)) {
  if (!std::isfinite(value)) return false;
  const bool stepped = last && apart(*last, value);
  last = value;
  return stepped;
}

bool TemperaturesApart(double a, double b) { return std::fabs(a - b) > kSteadyTemperatureSpanK; }

bool FrequenciesApart(double a, double b) {
  return std::fabs(a - b) > kFrequencyStepFraction * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

bool ConditionSteps::Take(double kelvin, double hertz, double volts) {
  const bool temperature = Stepped(kelvin, last_kelvin_, &TemperaturesApart);
  const bool frequency = Stepped(hertz, last_hertz_, &FrequenciesApart);
  // At a constant voltage the frequency is what is swept (a C-f sweep with a
  // bias column), not a condition of a C-V sweep.
  const bool voltage_held = last_volts_ && *last_volts_ == volts;
  last_volts_ = volts;
  return temperature || (frequency && !voltage_held);
}

}  // namespace tomvela::analysis
