// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The points a chart plots, as CSV: a header naming the columns and their
// units, then one row per point in the order of the log, the voltage and the
// value in the chart's unit (the log's value x the chart scale, clipped as
// the chart clips it, sweep.h). ASCII (so UTF-8 too), "," between fields,
// "." as decimal point, LF after every line; numbers with the fewest digits
// that read back as the same double, in %g style (fixed for moderate
// exponents, scientific for small and large ones): "-9.9", "500000",
// "1e-05", "1.4946304695367518e+21" (never "1494630469536751812608").
//   C-V:     "V [V],C [uF]"
//            "-10,2.5866226978691876e-11"
//   1/C^2-V: "V [V],1/C^2 [1/uF^2]"
// A log without points gives the header line alone.

#include <string>
#include <string_view>
#include <vector>

#include "core/files/atomic_file.h"
#include "core/files/characteristic_log.h"
#include "core/model/characteristic.h"

namespace tomvela {

// The header line, without its line end.
std::string_view PlottedPointsHeader(Characteristic c);

// points: the log's (voltage, value in the log's unit). The text is handed
// to sink in pieces of about a megabyte.
void WritePlottedPointsCsv(Characteristic c, const std::vector<LogPoint>& points,
                           const ByteSink& sink);
// The same text in one string.
std::string PlottedPointsCsv(Characteristic c, const std::vector<LogPoint>& points);

// Writes the text to path through the atomic save (atomic_file.h), whose
// Error passes through, such as "ファイル <path> を作成できません".
void SavePlottedPointsCsv(Characteristic c, const std::vector<LogPoint>& points,
                          const std::string& path);

}  // namespace tomvela
