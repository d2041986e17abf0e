// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A measured curve made ready for the analysis: sorted by voltage, points of
// one voltage merged into one (the mean C and the largest D), and points with
// C <= 0 or a value that is not finite dropped and counted. What is kept is
// 1/c² with c = C / A the capacitance per unit area [F/m²], so that the
// physics needs no area for a file that gives C per area, and a million
// points need no second copy: a curve already in order is taken over.
//
//   V {0, -1, 0}, C {2e-10, 1e-10, 4e-10} F, area 1 mm²
//     -> V {-1, 0}, 1/c² {1e8, 1/9e8} m⁴/F², merged 1, dropped 0
//   V {0, 1}, C {-1e-10, NaN}  -> throws Error (no usable point)
//   V {1, 1, 1}                -> throws Error (all voltages equal)

#include <cstddef>
#include <optional>
#include <vector>

#include "core/measured/measured.h"

namespace tomvela::analysis {

struct PreparedCurve {
  std::vector<double> voltage;      // V [V], strictly increasing
  std::vector<double> inv_c2;       // 1/c² [m⁴/F²], c = C / A
  std::vector<double> dissipation;  // D per point, or empty
  std::size_t dropped = 0;          // points with C <= 0 or not finite
  std::size_t merged = 0;           // points folded into another of the same voltage
};

// area_m2 divides an absolute capacitance; it is not used (and may be empty)
// when the curve is per area. Throws Error when an absolute curve has no
// area or no point survives, or when the area makes a 1/c² overflow or vanish
// (area 1e302 m² -> kAreaOutOfRange).
PreparedCurve PrepareCurve(MeasuredCurve curve, std::optional<double> area_m2);

}  // namespace tomvela::analysis
