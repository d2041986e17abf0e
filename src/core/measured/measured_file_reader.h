// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading measured C-V data from a file. The kind is found from the content,
// never from the name: one of this program's own data files (Shift-JIS, the
// parameters in its head), a parameter analyser's DataName/DataValue blocks,
// or delimited text with a header naming the columns.
//
//   ReadMeasuredFile("cigs-303K.txt", {}) -> 1 curve, "Voltage" / "Capacitance" [F],
//                                            facts {area_mm2 57, temperature_k 303}
//   ReadMeasuredFile("missing.txt", {})   -> throws Error naming the file and why
//
// The file is read in one pass; what is kept is the numbers of the columns used.
// The same from bytes (for tests and fuzzing): ParseMeasuredText in
// measured_text_parser.h. The texts shown: reader_messages.h.

#include <string>

#include "core/measured/measured_data.h"

namespace tomvela::analysis {

// Throws tomvela::Error with the user's message (naming the file) when the
// file cannot be read or holds no usable curve.
MeasuredFile ReadMeasuredFile(const std::string& path, const ColumnChoice& choice);

}  // namespace tomvela::analysis
