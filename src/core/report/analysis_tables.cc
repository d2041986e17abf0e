// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/analysis_tables.h"

#include <cmath>

#include "core/errors/errors.h"
#include "core/files/files.h"
#include "core/report/json_writer.h"
#include "core/report/summary_table.h"

namespace tomvela::analysis {
namespace {

// Builds two CSV tables from the analysed files: the points of every profile, and one summary row
// per curve. AppendProfile writes the rows of one curve and skips points whose density is not
// finite; ProfileCsv puts comment lines between the curves. The summary's header and rows come
// from the summary table's own functions, so its columns are defined there.
void AppendProfile(std::string& out, const CurveAnalysis& c, double permittivity) {
  for (std::size_t i = 0; i < c.profile.size(); ++i) {
    if (!std::isfinite(c.profile[i])) continue;
    out += FiniteNumber(c.curve.voltage[i]);
    out += ',';
    out += FiniteNumber(DepletionDepth(c.curve.inv_c2[i], permittivity) * kMicrometresPerMetre);
    out += ',';
    out += FiniteNumber(c.profile[i]);
    out += i < c.shallow_points.size() && c.shallow_points[i] ? ",1\n" : ",0\n";
  }
}

}  // namespace

std::string ProfileCsv(const std::vector<FileAnalysis>& files) {
  std::size_t curves = 0;  // and failed files, whose comment lines need the others'
  // A failed file counts as one: with one single-curve file beside it the sum is 2, so that curve
  // gets its comment line. A lone curve gets none.
  for (const FileAnalysis& f : files) curves += f.failure ? 1 : f.curves.size();
  std::string out(kProfileHeader);
  out += '\n';
  for (const FileAnalysis& f : files) {
    if (f.failure) out += CsvCommentLine(f.file + ": " + ErrorBoxText(f.failure->message));
    for (const CurveAnalysis& c : f.curves) {
      if (curves > 1) out += CsvCommentLine(f.file + " sweep " + std::to_string(c.sweep));
      AppendProfile(out, c, f.permittivity);
    }
  }
  return out;
}

std::string SummaryCsv(const std::vector<FileAnalysis>& files) {
  std::string out = SummaryHeaderLine(kCsvSeparator);
  for (const FileAnalysis& f : files) {
    if (f.failure) out += SummaryFailedLine(f.file, kCsvSeparator);
    for (const CurveAnalysis& c : f.curves) {
      out += SummaryRowLine(
          {f.file, c.sweep, c.temperature_k, c.impedance.frequency_hz, f.doping_type, c},
          kCsvSeparator);
    }
  }
  return out;
}

}  // namespace tomvela::analysis
