// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/series_json.h"

#include <cstdint>

#include "core/measured/measured.h"

namespace tomvela::analysis {
namespace {

// Writes a series as one member of an object that the caller has already opened in the writer.
// WriteSeries puts down the grouping, then the rows through WriteRow, then the values of the
// fitted line, with null wherever there is no line. A number that is not finite makes the writer
// throw, which leaves its text cut off in the middle, so the caller must then discard it.
void WriteRow(JsonWriter& w, const SeriesRow& row) {
  w.BeginObject();
  w.Key("file");
  w.String(FileNameText(row.file));
  w.Key("sweep");
  w.Integer(row.sweep);
  w.Key("temperature_K");
  w.Number(row.temperature_k);
  w.Key("frequency_Hz");
  w.Number(row.frequency_hz);
  w.Key("nd_cm3");
  w.Number(row.nd_cm3);
  w.Key("nd_sigma_cm3");
  w.Number(row.nd_sigma_cm3);
  w.Key("vbi_V");
  w.Number(row.vbi_v);
  w.Key("vbi_sigma_V");
  w.Number(row.vbi_sigma_v);
  w.Key("warnings");
  w.BeginArray();
  for (const texts::WarningText& warning : row.warnings) w.String(warning.code);
  w.EndArray();
  w.EndObject();
}

// The pointer to member lets one function serve the line's four double fields; an empty result
// becomes null in Number.
std::optional<double> LineValue(const std::optional<VbiLine>& line, double VbiLine::*member) {
  if (!line) return std::nullopt;
  return (*line).*member;
}

}  // namespace

void WriteSeries(JsonWriter& w, const Series& series) {
  const std::optional<VbiLine>& line = series.vbi_line;
  w.Key("series");
  w.BeginObject();
  w.Key("by");
  // The word written is also the name of the row key that the series runs over, so a script can
  // use it to look up the x value in each row.
  w.String(series.by == SeriesBy::kTemperature ? "temperature_K" : "frequency_Hz");
  w.Key("rows");
  w.BeginArray();
  for (const SeriesRow& row : series.rows) WriteRow(w, row);
  w.EndArray();
  w.Key("vbi_slope_V_per_K");
  w.Number(LineValue(line, &VbiLine::slope_v_per_k));
  w.Key("vbi_0K_V");
  w.Number(LineValue(line, &VbiLine::vbi_0k_v));
  WriteWarnings(w, series.warnings);
  w.Key("vbi_slope_sigma_V_per_K");
  w.Number(LineValue(line, &VbiLine::slope_sigma_v_per_k));
  w.Key("vbi_0K_sigma_V");
  w.Number(LineValue(line, &VbiLine::vbi_0k_sigma_v));
  w.Key("vbi_fit_rows");
  // Integer has no overload for an optional, so the missing line is handled here.
  if (line)
    w.Integer(static_cast<std::int64_t>(line->rows));
  else
    w.Null();
  // The line is over rows whose Vbi was extrapolated too (--vbi-line all).
  w.Key("vbi_line_over_extrapolated");
  if (line)
    w.Bool(line->over_extrapolated);
  else
    w.Null();
  w.EndObject();
}

}  // namespace tomvela::analysis
