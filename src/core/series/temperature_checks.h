// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The warnings of a temperature series (series_analysis.h), added after its
// rows and its Vbi(T) line:
//   - n_moves_with_t: the largest N over the smallest N of two rows at
//     different temperatures, less 1, above kDispersionTolerance; names both
//     temperatures, lower first, and the spread:
//       153 K N 1.50e16, 303 K N 2.26e16 -> "N が 153 K と 303 K の間で 50.7 % 異なります: …"
//   - why there is no Vbi(T) line: vbi_line_all_extrapolated when every row
//     has extrapolated_vbi, else vbi_line_few_rows;
//   - vbi_line_over_extrapolated when the line took flagged rows.

#include "core/series/series_rows.h"

namespace tomvela::analysis {

void AddTemperatureChecks(Series& series);

}  // namespace tomvela::analysis
