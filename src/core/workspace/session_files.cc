// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/session_files.h"

#include "core/language/language.h"

namespace tomvela::analysis {
namespace {

// The report knows a value as given (an option) or read (the file): what the
// user typed or the main window gave counts as given.
Source ReportSource(ValueSource source) {
  switch (source) {
    case ValueSource::kNone:
      return Source::kNone;
    case ValueSource::kFile:
      return Source::kFile;
    case ValueSource::kOption:
    case ValueSource::kMainWindow:
    case ValueSource::kTyped:
      break;
  }
  // The switch has no default, so a compiler that checks enum switches can point out a new
  // ValueSource; left unhandled, it would be reported as kOption.
  return Source::kOption;
}

// Sources are compared as well as values, because a FileAnalysis holds one source per value: an
// area typed for one curve and the same number read from the file for the next make two files.
bool SameFileLevel(const SessionCurve& a, const SessionCurve& b) {
  return a.file == b.file && a.inputs.permittivity == b.inputs.permittivity &&
         a.inputs.area_mm2 == b.inputs.area_mm2 && a.inputs.temperature_k == b.inputs.temperature_k &&
         a.inputs.area_sigma == b.inputs.area_sigma && a.inputs.eps_sigma == b.inputs.eps_sigma &&
         a.inputs.doping_type == b.inputs.doping_type && a.sources == b.sources;
}

// Fills only the fields a whole file shares; FileAnalysesOf adds the curves. A curve without
// results returns early, with just its name and failure set.
FileAnalysis FileOf(const SessionCurve& c) {
  FileAnalysis f;
  f.file = c.file;
  if (!c.analysis) {
    f.failure = FileFailure{kAnalysisFailed, c.error};
    return f;
  }
  f.kind = c.kind;
  f.facts = c.facts;
  f.notes = c.notes;
  f.permittivity = c.inputs.permittivity.value_or(0);
  f.permittivity_source = ReportSource(c.sources.permittivity);
  // A per-area analysis reports no area even when the curve's inputs hold one, and the source
  // below follows the reported value to kNone.
  f.area_mm2 = c.analysis->per_area ? std::nullopt : c.inputs.area_mm2;
  f.area_source = f.area_mm2 ? ReportSource(c.sources.area) : Source::kNone;
  f.temperature_k = c.inputs.temperature_k;
  f.temperature_source = ReportSource(c.sources.temperature);
  f.frequency_hz = c.inputs.impedance.frequency_hz;
  f.frequency_source = !f.frequency_hz                          ? Source::kNone
                       : c.inputs.impedance.frequency_from_option ? Source::kOption
                                                                  : Source::kFile;
  f.doping_type = c.inputs.doping_type;
  f.area_sigma = c.inputs.area_sigma;
  f.eps_sigma = c.inputs.eps_sigma;
  return f;
}

}  // namespace

std::vector<FileAnalysis> FileAnalysesOf(const std::vector<SessionCurve>& curves) {
  std::vector<FileAnalysis> files;
  const SessionCurve* previous = nullptr;
  for (const SessionCurve& c : curves) {
    // Only the curve just before is compared, so settings in the order A, B, A give three files.
    // Both curves need results, which keeps each failed curve a file of its own.
    const bool joins = previous && previous->analysis && c.analysis && SameFileLevel(*previous, c);
    if (!joins) files.push_back(FileOf(c));
    // back() is the file just pushed or the one this curve joins; joining needs an earlier curve,
    // which has already pushed a file.
    if (c.analysis) files.back().curves.push_back(*c.analysis);
    previous = &c;
  }
  return files;
}

}  // namespace tomvela::analysis
