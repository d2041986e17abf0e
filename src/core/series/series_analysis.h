// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysed curves of a batch as one series, ordered by temperature or
// frequency (the values the analysis used: the curve's T, an option's, else
// the sweep's own from a temperature column, else the file's; the curve's
// frequency, an option's, else a frequency column's when constant, else the
// file header's). Every curve with the value is a
// row; a file with a curve without it is named in a warning and those
// curves left out; a file that failed is left out silently (its error is
// reported with the file).
//
// Vbi(T): in a temperature series, the ordinary least-squares line of the
// rows' Vbi against T over the rows without the extrapolated_vbi warning,
// when there are at least 3 such rows and two temperatures differ; its slope
// [V/K] and the line at 0 K [V] (a common estimate of the barrier), each with
// its standard error. None otherwise, and never in a frequency series. A row
// whose T lies outside [kSmallestLineTemperatureK, kLargestLineValue] or whose
// |Vbi| exceeds kLargestLineValue is no measurement, and its squares would
// leave the line not finite: it stays a row but is left out of the line, with
// an "out_of_vbi_line" warning naming it.
//   rows at 200, 300, 400 K and one at 1e308 K
//     -> the line of the first three, warning "ファイル t.txt の掃引 1 は …"
//
// Dispersion: in a frequency series, when the largest N over the smallest
// N of two rows at different frequencies, less 1, exceeds 10 %, a
// "dispersion" warning naming the two rows' frequencies, lower first, and the
// spread (rows at one frequency, at two temperatures say, are not compared):
//   1, 10, 100 kHz with N 1.00e16, 1.15e16, 1.30e16
//     -> "N が 1 kHz と 100 kHz の間で 30 % 異なります"
//   1, 10, 100 kHz with N 1.00e16, 1.02e16, 1.04e16 -> no warning
//   two rows at 100 kHz with N 1.0e16 and 1.5e16      -> no warning
//
// N moving with T: in a temperature series, the same test between rows at
// different temperatures gives "n_moves_with_t" naming both temperatures:
// a capacitance that is not the depletion's (a defect's response frozen
// out below some T) shows as an N that changes with T.
//
// No Vbi(T) line is never silent: the warning vbi_line_all_extrapolated
// (every row flagged) or vbi_line_few_rows says why.
//
//   cigs-303K.txt (303 K), cigs-213K.txt (213 K), by temperature
//     -> rows 213 K then 303 K, no Vbi line (2 rows), vbi_line_* warning

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/analysis.h"
#include "core/series/series_rows.h"

namespace tomvela::analysis {

Series SeriesOf(const std::vector<FileAnalysis>& files, SeriesBy by,
                VbiLineRows line_rows = VbiLineRows::kUnflagged);

// A frequency as people write it: a number of 4 significant digits and Hz,
// kHz, MHz or GHz.
//   1000 -> "1 kHz"   1.5e5 -> "150 kHz"   50 -> "50 Hz"   2e6 -> "2 MHz"
std::string FrequencyText(double hertz);

}  // namespace tomvela::analysis
