// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/analyze_run.h"

#include <new>
#include <optional>
#include <ostream>

#include "cli/admittance_run.h"
#include "cli/analyze_options.h"
#include "cli/cli_options.h"
#include "cli/command_failures.h"
#include "cli/distinct_files.h"
#include "cli/option_help.h"
#include "core/admittance/admittance.h"
#include "core/analysis/analysis.h"
#include "core/errors/errors.h"
#include "core/files/files.h"
#include "core/report/report.h"
#include "core/series/series.h"
#include "core/text/text.h"
#include "core/workspace/workspace.h"

namespace tomvela::cli {
namespace {

using analysis::AnalysisSettings;
using analysis::FileAnalysis;

// Carries the analysis command from argument list to exit status. RunAnalyze parses the arguments
// and hands the options to Analyze, which collects one FileAnalysis per file from a project or the
// command line, runs the admittance analysis beside them and derives the series. Report, tables
// and figure are built as strings before the first is written. A failure of a single file travels
// inside its FileAnalysis and turns the status to 1, while exceptions leave Analyze and end in
// ReportingFailures.
std::optional<double> Number(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return TextToFloat(*text, NumberFormat{'.'});
}

// An option that was not given reaches the settings as an empty optional; profile_window is the
// exception, since it always holds a number.
AnalysisSettings SettingsOf(const AnalyzeOptions& o) {
  AnalysisSettings s;
  if (o.eps) {
    const std::optional<analysis::Permittivity> eps = analysis::PermittivityOf(*o.eps);
    if (!eps) throw ConversionError(*o.eps);
    s.permittivity = eps->value;
    // A permittivity that comes without a material name leaves s.material at its default.
    if (!eps->material.empty()) s.material = eps->material;
  }
  s.area_mm2 = Number(o.area);
  s.temperature_k = Number(o.temperature);
  s.from_v = Number(o.from);
  s.to_v = Number(o.to);
  s.density_of_states = Number(o.nc);
  s.profile_window = o.profile_window;
  s.bias = o.convention;
  s.doping_type = o.doping_type;
  s.area_sigma = o.area_sigma;
  s.eps_sigma = o.eps_sigma;
  s.model = o.capacitance_model;
  s.frequency_hz = Number(o.frequency);
  // The keyword has to be tested before Number sees the text, because it is not a number. Only one
  // of rs_automatic and rs_ohm is set; without --rs, rs_ohm stays empty.
  if (o.rs && *o.rs == analysis::kAutomaticSeriesResistance)
    s.rs_automatic = true;
  else
    s.rs_ohm = Number(o.rs);
  return s;
}

void CheckWritten(std::ostream& stream) {
  // A buffered stream can accept bytes and fail only when they are passed on, so the state is
  // tested after the flush.
  stream.flush();
  if (!stream) throw StreamWriteError();
}

void WriteTable(const std::string& file, const std::string& bytes, std::ostream& out) {
  if (file != "-") {
    WriteFileAtomically(file, bytes);
    return;
  }
  out << bytes;
  CheckWritten(out);
}

// The figure, made in full before it is written.
std::string FigureBytes(const AnalyzeOptions& o, const std::vector<FileAnalysis>& files,
                        const analysis::Series* series, const analysis::Admittance* admittance,
                        const AnalysisFigureDrawer& draw) {
  if (!o.plot) return "";
  if (!draw) throw Error(std::string(Translate(messages::kNoPictureSupport)));
  return draw(files, series, admittance, PictureFormatOf(*o.plot), o.picture.png);
}

// The report: the C-V analysis (and its series), then the admittance
// spectroscopy, as text or one JSON object.
std::string ReportOf(bool json, const std::vector<FileAnalysis>& files,
                     const analysis::Series* series, const analysis::Admittance* admittance) {
  // An empty list means that only C-f files gave a result. The pointer is then not null, because
  // Analyze returns before this call when it has neither.
  if (files.empty()) {
    return json ? analysis::AdmittanceJson(*admittance) : analysis::AdmittanceText(*admittance);
  }
  if (!json) {
    const std::string text = analysis::AnalysisText(files, series);
    return admittance ? text + "\n" + analysis::AdmittanceText(*admittance) : text;
  }
  const std::string cv = analysis::AnalysisJson(files, series);
  return admittance ? JoinJsonObjects(cv, analysis::AdmittanceJson(*admittance)) : cv;
}

// The files on the command line, each read and analysed with the options.
std::vector<FileAnalysis> AnalysedFiles(const AnalyzeOptions& o, std::ostream& err) {
  // The settings are converted once, ahead of the first file, so an unusable --eps throws before
  // any measurement is read.
  const AnalysisSettings settings = SettingsOf(o);
  const analysis::ColumnChoice columns{o.voltage_column, o.capacitance_column, o.capacitance_unit};
  const DistinctFiles distinct = DistinctFilesOf(o.files);
  for (const std::string& note : distinct.notes) err << note << '\n';
  std::vector<FileAnalysis> files;
  for (const std::string& file : distinct.files)
    files.push_back(analysis::ReadAndAnalyzeFile(file, columns, settings));
  return files;
}

// The curves of a saved analysis, each with its saved settings; a file that
// did not open is a failed file, as one on the command line that cannot be read.
std::vector<FileAnalysis> ProjectFiles(const std::string& project) {
  const analysis::OpenedAnalysis opened = analysis::OpenAnalysisProject(project);
  std::vector<FileAnalysis> files = analysis::FileAnalysesOf(opened.curves);
  for (const analysis::ProjectProblem& problem : opened.problems) {
    FileAnalysis failed;
    // Only the name and the failure are filled in; Analyze tests failure first and prints its
    // message like any other.
    failed.file = problem.file;
    failed.failure = analysis::FileFailure{analysis::kReadFailed, problem.message};
    files.push_back(std::move(failed));
  }
  return files;
}

int Analyze(const AnalyzeOptions& o, std::ostream& out, std::ostream& err,
            const AnalysisFigureDrawer& draw_figure) {
  std::vector<FileAnalysis> files = o.project ? ProjectFiles(*o.project) : AnalysedFiles(o, err);
  bool any_failed = false;
  bool any_analysed = false;
  for (const FileAnalysis& file : files) {
    if (const auto& failure = file.failure) {
      err << ErrorBoxText(failure->message) << '\n';
      any_failed = true;
    } else {
      any_analysed = true;
    }
  }
  const AdmittanceRun spectra = RunAdmittanceAnalysis(o, files, err);
  any_failed = any_failed || spectra.any_failed;
  // This points into spectra, which must therefore live until the last use at the end of the
  // function.
  const analysis::Admittance* admittance = spectra.admittance ? &*spectra.admittance : nullptr;
  // With no file analysed there is nothing to report, and nothing is written.
  if (!any_analysed && !admittance) return 1;
  // Failed entries alone would make the list look like C-V results. Once it is cleared,
  // files.empty() means "admittance only" in everything below; the messages are already printed
  // and any_failed keeps the status at 1.
  if (!any_analysed) files.clear();
  // Every text is made before any is written: a value that cannot be shown
  // refuses the whole run.
  std::optional<analysis::Series> series;
  // C-f files beside C-V files check the C-V files' temperature series.
  const auto series_by = admittance && !files.empty() && !o.series_by
                             ? std::optional(analysis::SeriesBy::kTemperature)
                             : o.series_by;
  if (series_by && !files.empty()) series = analysis::SeriesOf(files, *series_by, o.vbi_line_rows);
  // The marks change the series itself, so this has to come before the report and the figure are
  // made from it.
  if (series && admittance) analysis::MarkAboveInflection(*series, *admittance);
  const analysis::Series* shown_series = series ? &*series : nullptr;
  // Naming a file for the JSON is enough to ask for it, even where o.json is not set.
  const bool json = o.json || o.json_out.has_value();
  const std::string report = ReportOf(json, files, shown_series, admittance);
  // With the JSON in a file of its own, standard output has the text report.
  const bool json_to_file = o.json_out && *o.json_out != "-";
  // With json_out "r.json", report is the JSON for that file and text_report is made again as
  // text. With "-" both are the same JSON, printed once at the end.
  const std::string text_report =
      json_to_file ? ReportOf(false, files, shown_series, admittance) : report;
  const std::string profile = o.profile && !files.empty() ? analysis::ProfileCsv(files) : "";
  // The dereference relies on the early return above: with no C-V files left, admittance is not
  // null.
  const std::string summary = !o.summary     ? ""
                              : files.empty() ? analysis::AdmittanceCsv(*admittance)
                                              : analysis::SummaryCsv(files);
  const std::string figure = FigureBytes(o, files, shown_series, admittance, draw_figure);
  // The report is printed last, so a table or figure that fails to be written throws before a
  // report could suggest success.
  if (o.profile) WriteTable(*o.profile, profile, out);
  if (o.summary) WriteTable(*o.summary, summary, out);
  if (o.plot) WriteFileAtomically(*o.plot, figure);
  if (json_to_file) WriteFileAtomically(*o.json_out, report);
  // An option that was not given compares unequal to "-", so no separate test for a value is
  // needed.
  const bool table_on_stdout = o.profile == "-" || o.summary == "-";
  std::ostream& report_stream = table_on_stdout ? err : out;
  report_stream << text_report;
  CheckWritten(report_stream);
  // One unreadable file out of three still gives the full output for the other two, but status 1.
  return any_failed ? 1 : 0;
}

}  // namespace

// Usage errors return 2 before ReportingFailures is entered; what is thrown later, by the help
// output or the analysis, is handled inside it.
int RunAnalyze(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
               const AnalysisFigureDrawer& draw_figure) {
  const ParsedAnalyzeOptions parsed = ParseInChosenLanguage(&ParseAnalyzeOptions, arguments);
  if (!parsed.error.empty()) {
    err << "tomvela-cli: " << parsed.error << '\n' << Usage();
    return 2;
  }
  return ReportingFailures(err, [&] {
    if (parsed.options.help) {
      out << Help();
      CheckWritten(out);
      return 0;
    }
    return Analyze(parsed.options, out, err, draw_figure);
  });
}

}  // namespace tomvela::cli
