// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The measurement facts a metadata line states: the electrode area, the
// temperature and the frequency, each with its unit in the line (before the
// value, or right after it). A fact already known is kept (the first line
// wins); a value that is not positive and finite is ignored. An area or a
// temperature without a unit is not guessed: a note says it was left out.
//
//   "Cell Area (cm²) \t0.57"     -> area_mm2 57
//   "Area = 2.5 mm2"             -> area_mm2 2.5
//   "Temperature [K]: \t303"     -> temperature_k 303
//   "Temp: 25 °C"                -> temperature_k 298.15
//   "Frequency [Hz]: \t1.0E5"    -> frequency_hz 1e5
//   "Freq;100kHz"                -> frequency_hz 1e5
//   "Area: 0.5"                  -> nothing, note "面積の単位が分からない..."
//   "Bias: \tOFF"                -> bias_v 0 (a C-f sweep's DC bias; any sign)
//   "DC Bias [V]: -0.5"          -> bias_v -0.5
//   "Sample name: \tSAMPLE"      -> nothing

#include <string>
#include <string_view>
#include <vector>

#include "core/measured/measured_data.h"

namespace tomvela::analysis {

// line is in UTF-8.
void ReadMetadataLine(std::string_view line, FileFacts& facts, std::vector<Note>& notes);

}  // namespace tomvela::analysis
