// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The points a chart plots, as CSV: a header naming the columns and their
// units, then one row per point in the order of the log, the voltage and the
// value in the chart's unit (the log's value x the chart scale, clipped as
// the chart clips it, sweep.h). UTF-8 (ASCII but for the series names
// below), "," between fields,
// "." as decimal point, LF after every line; numbers with the fewest digits
// that read back as the same double, in %g style (fixed for moderate
// exponents, scientific for small and large ones): "-9.9", "500000",
// "1e-05", "1.4946304695367518e+21" (never "1494630469536751812608"); a
// zero is "0", whatever its sign (a mirrored 0 V is -0).
//   C-V:     "V [V],C [uF]"
//            "-10,2.5866226978691876e-11"
//   1/C^2-V: "V [V],1/C^2 [1/uF^2]"
// A log without points gives the header line alone.
//
// A chart that draws more than the model (measured points, fitted lines)
// has every series in the file: a third column, "series", names the series
// of each row: "model" for the log's points, which come first, then each
// drawn series in its order, its finite points only (what the chart can
// draw). A name is one CSV field: quoted when it holds a comma, a quote or
// a line end (RFC 4180), and with a "'" before a first character that a
// spreadsheet would take for a formula ("=", "+", "-", "@", tab, CR).
//   "V [V],C [uF],series"
//   "-10,2.5866226978691876e-11,model"
//   "-1,0.0002,a.txt sweep 1"
//   "-1,0.00021,\"a,b.txt sweep 1 fit\""

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/atomic_file.h"
#include "core/files/characteristic_log.h"
#include "core/model/model.h"

namespace tomvela {

// A series a chart draws besides the model: its name (UTF-8) and its points,
// x and y in the chart's units.
struct DrawnSeries {
  std::string name;
  std::vector<std::array<double, 2>> points;
  bool operator==(const DrawnSeries&) const = default;
};

// The header line, without its line end.
std::string_view PlottedPointsHeader(Characteristic c);

// The name of the log's series when a chart draws others too.
inline constexpr std::string_view kModelSeriesName = "model";

// points: the log's (voltage, value in the log's unit). The text is handed
// to sink in pieces of about a megabyte. With drawn series, the file has
// the series column; without, the two columns alone.
void WritePlottedPointsCsv(Characteristic c, const std::vector<LogPoint>& points,
                           const std::vector<DrawnSeries>& drawn, const ByteSink& sink);
void WritePlottedPointsCsv(Characteristic c, const std::vector<LogPoint>& points,
                           const ByteSink& sink);
// The same text in one string.
std::string PlottedPointsCsv(Characteristic c, const std::vector<LogPoint>& points,
                             const std::vector<DrawnSeries>& drawn = {});

// Drawn series alone under a header of the chart's own, "series" added:
//   DrawnSeriesCsv("W [um],N [cm^-3]", {{"a.txt sweep 1", {{0.1, 1e16}}}})
//     -> "W [um],N [cm^-3],series\n0.1,1e+16,a.txt sweep 1\n"
std::string DrawnSeriesCsv(std::string_view header, const std::vector<DrawnSeries>& drawn);

// Writes the text to path through the atomic save (atomic_file.h), whose
// Error passes through, such as "ファイル <path> を作成できません".
void SavePlottedPointsCsv(Characteristic c, const std::vector<LogPoint>& points,
                          const std::string& path, const std::vector<DrawnSeries>& drawn = {});

}  // namespace tomvela
