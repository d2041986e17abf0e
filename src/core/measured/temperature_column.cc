// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/measured/temperature_column.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/measured/reader_messages.h"

namespace tomvela::analysis {
namespace {

// Five digits: 0.01 K at room temperature, finer than any cryostat's reading.
std::string Kelvin(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.5g", value);
  return text;
}

}  // namespace

void TemperatureColumn::Add(double kelvin) {
  // A single NaN or infinity in sum_ would spoil the mean of the whole column, and no real
  // temperature is 0 K or less.
  if (!std::isfinite(kelvin) || kelvin <= 0) return;
  sum_ += kelvin;
  low_ = std::min(low_, kelvin);
  high_ = std::max(high_, kelvin);
  ++count_;
}

std::optional<double> TemperatureColumn::SteadyMean() const {
  // The count is tested first because an empty column has a span of -infinity, which would pass
  // the second test, and its mean would be 0/0.
  if (count_ == 0 || high_ - low_ > kSteadyTemperatureSpanK) return std::nullopt;
  return sum_ / static_cast<double>(count_);
}

void TemperatureColumn::Resolve(std::string_view column,
                                const std::vector<TemperatureColumn>& sweeps,
                                std::vector<MeasuredCurve>& curves, FileFacts& facts,
                                std::vector<Note>& notes) const {
  if (count_ == 0) return;
  if (const std::optional<double> mean = SteadyMean()) {
    facts.temperature_k = mean;
    notes.push_back(reader_messages::TemperatureFromColumn(column, Kelvin(*mean) + " K"));
    return;
  }
  bool per_sweep = false;
  // Sweeps and curves pair by index and the shorter list ends the loop, so a curve without a
  // counterpart keeps its temperature.
  for (std::size_t i = 0; i < std::min(sweeps.size(), curves.size()); ++i) {
    // Assigned even when empty, so a ramping sweep clears a temperature its curve held before.
    curves[i].temperature_k = sweeps[i].SteadyMean();
    per_sweep = per_sweep || curves[i].temperature_k.has_value();
  }
  // The escaped bytes are the en dash, U+2013.
  const std::string span = Kelvin(low_) + "\xe2\x80\x93" + Kelvin(high_) + " K";
  notes.push_back(per_sweep ? reader_messages::TemperaturePerSweep(column, span)
                            : reader_messages::TemperatureColumnVaries(column, span));
}

}  // namespace tomvela::analysis
