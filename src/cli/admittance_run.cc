// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/admittance_run.h"

#include <ostream>

#include "cli/command_failures.h"
#include "core/errors/errors.h"
#include "core/text/text.h"

namespace tomvela::cli {
namespace {

// Turns the command's option texts into settings, reads the spectra of each C-f file and analyses
// them all together. The settings are made first, outside the loop's try block, so an error in
// them leaves the run, while an error in one file is only reported and noted. Missing option texts
// stay missing values.
std::optional<double> Number(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return TextToFloat(*text, NumberFormat{'.'});
}

// The built-in potential of the C-V analysis at the highest temperature: the
// one least likely to sit above the step's inflection.
std::optional<double> VbiOfWarmestCurve(const std::vector<analysis::FileAnalysis>& cv) {
  std::optional<double> vbi, warmest;
  for (const analysis::FileAnalysis& f : cv) {
    // Failed files, files without a temperature and files without curves cannot supply a
    // potential.
    if (f.failure || !f.temperature_k || f.curves.empty()) continue;
    // Strictly warmer, so of two files at 300 K the first one counts.
    if (!warmest || *f.temperature_k > *warmest) {
      warmest = f.temperature_k;
      vbi = f.curves.front().fit.vbi_v;
    }
  }
  return vbi;
}

analysis::AdmittanceSettings SettingsOf(const AnalyzeOptions& o,
                                        const std::vector<analysis::FileAnalysis>& cv) {
  analysis::AdmittanceSettings s;
  if (o.rs == "auto") {
    s.rs.automatic = true;
  } else {
    s.rs.ohm = Number(o.rs);
  }
  s.temperatures_k = o.temperature_range;
  if (o.eps) {
    const std::optional<analysis::Permittivity> eps = analysis::PermittivityOf(*o.eps);
    if (!eps) throw ConversionError(*o.eps);
    s.permittivity = eps->value;
  }
  s.area_mm2 = Number(o.area);
  // A given --vbi goes before the value from the C-V curves.
  s.vbi_v = o.vbi ? Number(o.vbi) : VbiOfWarmestCurve(cv);
  return s;
}

}  // namespace

AdmittanceRun RunAdmittanceAnalysis(const AnalyzeOptions& o,
                                    const std::vector<analysis::FileAnalysis>& cv,
                                    std::ostream& err) {
  AdmittanceRun run;
  // Without C-f files the result is empty and not a failure, and the settings are not even read.
  if (o.admittance_files.empty()) return run;
  const analysis::AdmittanceSettings settings = SettingsOf(o, cv);
  const analysis::ColumnChoice columns{o.voltage_column, o.capacitance_column, o.capacitance_unit};
  std::vector<analysis::SpectrumInput> spectra;
  for (const std::string& file : o.admittance_files) {
    try {
      for (analysis::SpectrumInput& s : analysis::ReadSpectra(file, columns)) {
        spectra.push_back(std::move(s));
      }
    } catch (const Error& e) {
      err << ErrorBoxText(e.what()) << '\n';
      run.any_failed = true;
    }
  }
  // One analysis over the spectra of all files that could be read; with none, admittance stays
  // empty.
  if (!spectra.empty()) run.admittance = analysis::AnalyzeAdmittance(spectra, settings);
  return run;
}

std::string JoinJsonObjects(const std::string& first, const std::string& second) {
  // Each is "{...}\n": the first loses "}\n", the second its "{".
  return first.substr(0, first.size() - 2) + "," + second.substr(1);
}

}  // namespace tomvela::cli
