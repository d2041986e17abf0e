// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which curves of a file are C-f sweeps, and their bias. A curve read from a
// frequency column without a voltage column is one already; so is a curve
// whose voltage column holds one value while its frequency column changes.
// A C-f sweep's voltage holds its bias at every row: the file's
// (FileFacts::bias_v), the constant voltage column's, else 0 V with a note.
//
//   "Bias: OFF", Frequency 200 … 2e6, C           -> kFrequency, V 0 at each row
//   no bias line, Frequency, C                     -> kFrequency, V 0, note BiasAssumedZero
//   V 0.1 0.1 0.1, f 1e3 1e4 1e5, C               -> kFrequency, V 0.1 as read
//   V -1 0 1, f 1e5 1e5 1e5, C                     -> kVoltage (unchanged)

#include "core/measured/measured_data.h"

namespace tomvela::analysis {

void MarkFrequencySweeps(MeasuredFile& file);

}  // namespace tomvela::analysis
