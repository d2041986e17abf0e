// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/analysis_tables.h"

#include <cmath>

#include "core/report/json_writer.h"
#include "core/errors/errors.h"
#include "core/files/files.h"

namespace tomvela::analysis {
namespace {

constexpr double kMicrometresPerMetre = 1e6;

void AppendProfile(std::string& out, const CurveAnalysis& c, double permittivity) {
  for (std::size_t i = 0; i < c.profile.size(); ++i) {
    if (!std::isfinite(c.profile[i])) continue;
    out += ShortestNumber(c.curve.voltage[i]);
    out += ',';
    out += ShortestNumber(DepletionDepth(c.curve.inv_c2[i], permittivity) * kMicrometresPerMetre);
    out += ',';
    out += ShortestNumber(c.profile[i]);
    out += '\n';
  }
}

}  // namespace

std::string ProfileCsv(const std::vector<FileAnalysis>& files) {
  std::size_t curves = 0;  // and failed files, whose comment lines need the others'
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
  std::string out(kSummaryHeader);
  out += '\n';
  for (const FileAnalysis& f : files) {
    if (f.failure) out += CsvCell(f.file) + ",failed,,,,,,,,,\n";
    for (const CurveAnalysis& c : f.curves) {
      const MottSchottkyFit& fit = c.fit;
      const double values[] = {c.curve.voltage[c.range.first],
                               c.curve.voltage[c.range.last - 1],
                               fit.nd_cm3,
                               fit.nd_sigma_cm3,
                               fit.vbi_v,
                               fit.vbi_sigma_v,
                               fit.line.r2};
      out += CsvCell(f.file) + ',' + std::to_string(c.sweep) + ',';
      if (f.temperature_k) out += ShortestNumber(*f.temperature_k);
      for (double v : values) out += ',' + ShortestNumber(v);
      out += ',' + std::to_string(fit.line.n) + '\n';
    }
  }
  return out;
}

}  // namespace tomvela::analysis
