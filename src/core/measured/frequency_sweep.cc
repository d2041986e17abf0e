// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/measured/frequency_sweep.h"

#include <algorithm>

#include "core/measured/reader_messages.h"

namespace tomvela::analysis {
namespace {

// Marks the curves that sweep frequency rather than voltage, and gives those without a voltage
// column the file's bias at each row.
bool AllEqual(const std::vector<double>& values) {
  return std::all_of(values.begin(), values.end(),
                     [&](double value) { return value == values.front(); });
}

}  // namespace

void MarkFrequencySweeps(MeasuredFile& file) {
  bool bias_assumed = false;
  for (MeasuredCurve& curve : file.curves) {
    if (curve.sweep_variable == SweepVariable::kFrequency) {
      if (!file.facts.bias_v) bias_assumed = true;
      // Filling in place keeps one voltage per row.
      std::fill(curve.voltage.begin(), curve.voltage.end(), file.facts.bias_v.value_or(0.0));
      continue;
    }
    // A single row says nothing of what was swept.
    if (curve.voltage.size() < 2 || curve.frequency.size() != curve.voltage.size()) continue;
    // If both columns are constant, the curve keeps its sweep variable.
    if (AllEqual(curve.voltage) && !AllEqual(curve.frequency)) {
      curve.sweep_variable = SweepVariable::kFrequency;
    }
  }
  // Added after the loop, so several such curves give one note.
  if (bias_assumed) file.notes.push_back(reader_messages::BiasAssumedZero());
}

}  // namespace tomvela::analysis
