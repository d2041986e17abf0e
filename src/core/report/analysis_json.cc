// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/analysis_json.h"

#include <cmath>

#include "core/measured/measured.h"
#include "core/report/json_writer.h"
#include "core/report/series_json.h"
#include "core/report/summary_table.h"

namespace tomvela::analysis {
namespace {

// Writes the analysis of a list of files as one JSON text, going down from file to curve to fit
// and profile with a single JsonWriter. The order of the calls is the order of the keys, and each
// function must leave the writer where its caller expects it. A file that failed gets an error in
// place of its facts and curves. The text is returned only once it is complete, so an exception on
// the way leaves no partial output.
std::string_view SourceName(Source s) {
  switch (s) {
    case Source::kOption:
      return "option";
    case Source::kFile:
      return "file";
    case Source::kNone:
      break;
  }
  return "none";
}

void WriteFit(JsonWriter& w, const FileAnalysis& file, const CurveAnalysis& c) {
  const MottSchottkyFit& f = c.fit;
  w.Key("fit");
  w.BeginObject();
  w.Key("auto");
  w.Bool(c.range.automatic);
  w.Key("from_V");
  w.Number(c.curve.voltage[c.range.first]);
  w.Key("to_V");
  // range.last is one past the final point: a range with first 3 and last 12 covers the nine
  // points 3 to 11. The range must not be empty, or this would index outside it.
  w.Number(c.curve.voltage[c.range.last - 1]);
  w.Key("points");
  w.Integer(static_cast<std::int64_t>(f.line.n));
  // The same call gives the text report its slope. The unit comes with the value and is written
  // further down as slope_unit, so the two must be taken from one result.
  const Slope slope = ReportedSlope(file, c);
  w.Key("slope");
  w.Number(slope.value);
  w.Key("nd_cm3");
  w.Number(f.nd_cm3);
  w.Key("nd_sigma_cm3");
  w.Number(f.nd_sigma_cm3);
  w.Key("intercept_V");
  w.Number(f.intercept_v);
  w.Key("intercept_sigma_V");
  w.Number(f.intercept_sigma_v);
  w.Key("vbi_V");
  w.Number(f.vbi_v);
  w.Key("vbi_sigma_V");
  w.Number(f.vbi_sigma_v);
  w.Key("r2");
  w.Number(f.line.r2);
  w.Key("slope_unit");
  w.String(slope.unit);
  w.Key("thermal_correction");
  w.Bool(f.thermal_correction);
  w.Key("auto_fallback");
  w.Bool(c.range.fallback);
  w.Key("barrier_V");
  w.Number(f.barrier_v);
  w.Key("barrier_sigma_V");
  w.Number(f.barrier_sigma_v);
  // N's budget under the summary table's keys, from the same column definition.
  const SummaryCurve row{file.file,        c.sweep, file.temperature_k, c.impedance.frequency_hz,
                         file.doping_type, c};
  // The list decides which keys appear here and in what order. KeyHeader and SummaryValue take the
  // same column, so a key cannot drift away from its value.
  for (const SummaryColumn column : BudgetColumns()) {
    w.Key(KeyHeader(column));
    w.Number(SummaryValue(column, row));
  }
  w.Key("w_max_over_sqrt_area");
  w.Number(c.edge_ratio);
  w.EndObject();
}

// The profile's points as --profile writes them, with their Debye mark.
void WriteProfile(JsonWriter& w, const FileAnalysis& file, const CurveAnalysis& c) {
  w.Key("profile");
  w.BeginArray();
  for (std::size_t i = 0; i < c.profile.size(); ++i) {
    // JSON has no way to write a NaN or an infinity, so such a point is left out as a whole. The
    // array can therefore be shorter than the curve, and its positions are not the curve's
    // indices.
    if (!std::isfinite(c.profile[i])) continue;
    w.BeginObject();
    w.Key("V");
    w.Number(c.curve.voltage[i]);
    w.Key("W_um");
    // The depth is not stored but worked out from this point's 1/C^2 and the file's permittivity.
    // It comes in metres: 2e-7 m is written as 0.2.
    w.Number(DepletionDepth(c.curve.inv_c2[i], file.permittivity) * kMicrometresPerMetre);
    w.Key("N_cm3");
    w.Number(c.profile[i]);
    w.Key("debye_shallow");
    // The marks may be fewer than the profile's points; a point beyond their end counts as not
    // shallow.
    w.Bool(i < c.shallow_points.size() && c.shallow_points[i]);
    w.EndObject();
  }
  w.EndArray();
}

void WriteCurve(JsonWriter& w, const FileAnalysis& file, const CurveAnalysis& c) {
  w.BeginObject();
  w.Key("sweep");
  w.Integer(c.sweep);
  w.Key("points");
  w.Integer(static_cast<std::int64_t>(c.curve.voltage.size()));
  WriteFit(w, file, c);
  WriteWarnings(w, c.warnings);
  w.Key("voltage_column");
  w.String(reader_messages::ShownColumnName(c.voltage_column));
  w.Key("capacitance_column");
  w.String(reader_messages::ShownColumnName(c.capacitance_column));
  w.Key("skipped_rows");
  w.Integer(static_cast<std::int64_t>(c.skipped_rows));
  w.Key("merged_points");
  w.Integer(static_cast<std::int64_t>(c.curve.merged));
  w.Key("bias_convention");
  w.String(BiasConventionName(c.fit.bias));
  w.Key("bias_convention_source");
  // Tells a convention the user set from one read off the sign of the slope.
  w.String(c.fit.bias_from_option ? "option" : "slope");
  w.Key("doping_type");
  if (file.doping_type)
    w.String(DopingTypeName(*file.doping_type));
  else
    w.Null();
  w.Key("model");
  w.String(c.impedance.model == CapacitanceModel::kParallel ? "parallel" : "series");
  w.Key("frequency_Hz");
  w.Number(c.impedance.frequency_hz);
  w.Key("temperature_K");
  w.Number(c.temperature_k);
  w.Key("rs_ohm");
  w.Number(c.impedance.rs_ohm);
  w.Key("rs_source");
  // The source follows the resistance: without an rs_ohm there is nothing to name a source for,
  // and both keys are null.
  if (c.impedance.rs_ohm)
    w.String(c.impedance.rs_estimated ? "estimated" : "given");
  else
    w.Null();
  w.Key("d_max");
  w.Number(c.d_max);
  WriteProfile(w, file, c);
  w.EndObject();
}

// A file that could not be analysed: its name and why, no curves.
void WriteFailure(JsonWriter& w, const FileAnalysis& f) {
  w.Key("error");
  w.BeginObject();
  w.Key("code");
  w.String(f.failure->code);
  w.Key("text");
  w.String(f.failure->message);
  w.EndObject();
  // Closes the file's object, which WriteFile opened. WriteFile returns straight after this call
  // and must not close it again.
  w.EndObject();
}

void WriteFile(JsonWriter& w, const FileAnalysis& f) {
  w.BeginObject();
  w.Key("file");
  w.String(FileNameText(f.file));
  // Tested before any other fact is written, so a failed file has no keys but "file" and "error".
  if (f.failure) return WriteFailure(w, f);
  w.Key("eps");
  w.Number(f.permittivity);
  w.Key("area_mm2");
  w.Number(f.area_mm2);
  w.Key("temperature_K");
  w.Number(f.temperature_k);
  w.Key("curves");
  w.BeginArray();
  for (const CurveAnalysis& c : f.curves) WriteCurve(w, f, c);
  w.EndArray();
  w.Key("eps_source");
  w.String(SourceName(f.permittivity_source));
  w.Key("eps_material");
  // An empty name stands for no material and is written as null, not as "".
  if (f.material.empty())
    w.Null();
  else
    w.String(f.material);
  w.Key("area_source");
  w.String(SourceName(f.area_source));
  w.Key("temperature_source");
  w.String(SourceName(f.temperature_source));
  w.Key("notes");
  w.BeginArray();
  for (const Note& note : f.notes) w.String(NoteShown(note));
  w.EndArray();
  w.EndObject();
}

}  // namespace

std::string AnalysisJson(const std::vector<FileAnalysis>& files, const Series* series) {
  JsonWriter w;
  w.BeginObject();
  w.Key("files");
  w.BeginArray();
  for (const FileAnalysis& f : files) WriteFile(w, f);
  w.EndArray();
  // Without a series the key is absent altogether, unlike the optional values above, which are
  // written as null.
  if (series) WriteSeries(w, *series);
  w.EndObject();
  return w.text() + "\n";
}

}  // namespace tomvela::analysis
