// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A series as the last section of the text report (analysis_text.h), in the
// language of Translate(): a row per curve in order, with its value, N, Vbi
// and the curve's warning codes; the Vbi(T) line or why there is none; the
// series' warnings.
//   温度の系列:
//     cigs-213K.txt 掃引 1: T 213 K, f 100 kHz, N 1.2e+16 ± 1.1e+14 cm^-3, Vbi 0.6 ± 0.01 V
//     cigs-303K.txt 掃引 1: T 303 K, ...
//     Vbi の温度係数 dVbi/dT: Vbi を外挿していない行が 3 行未満か...
// Under English: "Temperature series:", "  cigs-213K.txt sweep 1: T 213 K, ...".
// Throws Error when a number is not finite.

#include <string>

#include "core/series/series.h"

namespace tomvela::analysis {

std::string SeriesText(const Series& series);

}  // namespace tomvela::analysis
