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
  if (!std::isfinite(kelvin) || kelvin <= 0) return;
  sum_ += kelvin;
  low_ = std::min(low_, kelvin);
  high_ = std::max(high_, kelvin);
  ++count_;
}

void TemperatureColumn::Resolve(std::string_view column, FileFacts& facts,
                                std::vector<Note>& notes) const {
  if (count_ == 0) return;
  if (high_ - low_ > kSteadyTemperatureSpanK) {
    notes.push_back(reader_messages::TemperatureColumnVaries(
        column, Kelvin(low_) + "\xe2\x80\x93" + Kelvin(high_) + " K"));
    return;
  }
  const double mean = sum_ / static_cast<double>(count_);
  facts.temperature_k = mean;
  notes.push_back(reader_messages::TemperatureFromColumn(column, Kelvin(mean) + " K"));
}

}  // namespace tomvela::analysis
