// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Measured files written for the analysis session's tests: a uniform
// junction's C-V (synthetic_curves.h) as a two-column CSV, read back through
// LoadMeasured as the window reads a file.

#include <cstdio>
#include <string>
#include <vector>

#include "temp_dir.h"
#include "core/workspace/workspace.h"
#include "synthetic_curves.h"

namespace tomvela::analysis::testing {

// "Voltage [V],Capacitance [F]" rows of the junction's absolute C, or of its
// C per area in F/cm² (then read with the unit given, as a user would).
inline std::string UniformCsv(const Junction& j, const std::vector<double>& voltages,
                              bool per_area = false) {
  std::string text = "Voltage [V],Capacitance [F]\n";
  for (double v : voltages) {
    const double c = per_area ? UniformC(j, v) * 1e-4 : UniformC(j, v) * j.area_mm2 * 1e-6;
    char row[80];
    std::snprintf(row, sizeof row, "%.17g,%.17g\n", v, c);
    text += row;
  }
  return text;
}

inline std::vector<SessionCurve> LoadUniform(const tomvela::testing::TempDir& dir,
                                             const std::string& name, const Junction& j,
                                             const std::vector<double>& voltages,
                                             const CurveDefaults& defaults, bool per_area = false) {
  const std::string path = dir.File(name);
  tomvela::testing::WriteFile(path, UniformCsv(j, voltages, per_area));
  ColumnChoice columns;
  if (per_area) columns.capacitance_unit = "F/cm2";
  return LoadMeasured(path, defaults, columns);
}

// es, area and T from the "command line", as tomvela --analyze gives them.
inline CurveDefaults OptionsOf(const Junction& j) {
  CurveDefaults d;
  d.options.permittivity = j.es;
  d.options.area_mm2 = j.area_mm2;
  d.options.temperature_k = j.temperature_k;
  return d;
}

}  // namespace tomvela::analysis::testing
