// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Measured files of uniform junctions for series tests: the header lines a
// solar-cell measurement writes (temperature, frequency), then V and C [F].
// The area and es are left to the options.

#include <cstdio>
#include <optional>
#include <string>

#include "synthetic_curves.h"
#include "temp_dir.h"

namespace tomvela::analysis::testing {

// -2 .. 0 V in 0.05 V steps, below Vbi - kT/q for the junctions used here.
// The header gives j's temperature when with_temperature, the frequency when given.
inline std::string SeriesFileText(const Junction& j, bool with_temperature,
                                  std::optional<double> frequency_hz) {
  std::string text;
  char line[96];
  if (with_temperature) {
    std::snprintf(line, sizeof line, "Temperature [K]:\t%.17g\n", j.temperature_k);
    text += line;
  }
  if (frequency_hz) {
    std::snprintf(line, sizeof line, "Frequency [Hz]:\t%.17g\n", *frequency_hz);
    text += line;
  }
  text += "\nVoltage\tCapacitance\n";
  const MeasuredCurve curve = UniformCurve(j, Voltages(-2, 0, 0.05));
  for (std::size_t i = 0; i < curve.voltage.size(); ++i) {
    std::snprintf(line, sizeof line, "%.17g\t%.17g\n", curve.voltage[i], curve.capacitance[i]);
    text += line;
  }
  return text;
}

inline std::string WriteSeriesFile(const tomvela::testing::TempDir& dir, const std::string& name,
                                   const Junction& j, bool with_temperature = true,
                                   std::optional<double> frequency_hz = std::nullopt) {
  const std::string path = dir.File(name);
  tomvela::testing::WriteFile(path, SeriesFileText(j, with_temperature, frequency_hz));
  return path;
}

}  // namespace tomvela::analysis::testing
