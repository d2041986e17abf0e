#pragma once
// A measured curve made ready for the analysis: sorted by voltage, points of
// one voltage merged into one (the mean C and the largest D), and points with
// C <= 0 or a value that is not finite dropped and counted. Capacitance is
// per unit area [F/m²] from here on, so that the physics needs no area for a
// file that gives C per area.
//
//   V {0, -1, 0}, C {2e-10, 1e-10, 4e-10} F, area 1 mm²
//     -> V {-1, 0}, c {1e-4, 3e-4} F/m², merged 1, dropped 0
//   V {0, 1}, C {-1e-10, NaN}  -> throws Error (no usable point)
//   V {1, 1, 1}                -> throws Error (all voltages equal)

#include <cstddef>
#include <optional>
#include <vector>

#include "core/analysis/measured_data.h"

namespace tomvela::analysis {

struct PreparedCurve {
  std::vector<double> voltage;      // V [V], strictly increasing
  std::vector<double> capacitance;  // c = C / A [F/m²]
  std::vector<double> dissipation;  // D per point, or empty
  std::size_t dropped = 0;          // points with C <= 0 or not finite
  std::size_t merged = 0;           // points folded into another of the same voltage
};

// area_m2 divides an absolute capacitance; it is not used (and may be empty)
// when the curve is per area. Throws Error when an absolute curve has no
// area or no point survives.
PreparedCurve PrepareCurve(const MeasuredCurve& curve, std::optional<double> area_m2);

}  // namespace tomvela::analysis
