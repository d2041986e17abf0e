// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/admittance_session.h"

#include <algorithm>

#include "core/analysis/analysis.h"
#include "core/series/series.h"
#include "core/workspace/session_series.h"

namespace tomvela::analysis {
namespace {

// Holds the spectra of a cell with their settings and keeps the admittance analysis in step with
// both: a change goes into spectra_ or settings_, and result_ is then made anew as a whole. Row
// numbers index the temperatures of the current result_, so they can shift when spectra are added.
// The free functions link this to the C-V side: they split loaded curves by kind, mark C-V curves
// by the admittance result and pick a Vbi for the defect inputs.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::pair<std::string, int> KeyOf(const TemperatureSpectrum& t) { return {t.file, t.sweep}; }

}  // namespace

AdmittanceSession::AdmittanceSession(NumberFormat field_format) : field_format_(field_format) {
  // The roll-off that Rs causes must never be read as a step: removed from the start.
  settings_.rs.automatic = true;
}

void AdmittanceSession::Add(std::vector<SpectrumInput> spectra) {
  for (SpectrumInput& s : spectra) spectra_.push_back(std::move(s));
  Analyze();
}

bool AdmittanceSession::Included(std::size_t row) const {
  const auto key = KeyOf(result_.temperatures.at(row));
  // Rows are left out by file and sweep, not by number, so a tick stays with its sweep when a new
  // analysis moves the rows.
  const auto& out = settings_.left_out;
  return std::find(out.begin(), out.end(), key) == out.end();
}

void AdmittanceSession::SetIncluded(std::size_t row, bool included) {
  const auto key = KeyOf(result_.temperatures.at(row));
  auto& out = settings_.left_out;
  // Erased first in either case, so a key stands in the list at most once, even when a row is
  // unticked twice.
  std::erase(out, key);
  if (!included) out.push_back(key);
  Analyze();
}

void AdmittanceSession::EnterSeriesResistance(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  SeriesResistanceChoice rs;
  if (trimmed == kAutomaticSeriesResistance) {
    rs.automatic = true;
  } else if (!trimmed.empty()) {
    // Text that is neither empty nor the automatic word must be a number in the field's format.
    // Empty text leaves rs at its default.
    rs.ohm = TextToFloat(trimmed, field_format_);
  }
  AdmittanceSettings settings = settings_;
  settings.rs = rs;
  // Made in full before it is taken: a refusal leaves the session as it was.
  Admittance result = AnalyzeAdmittance(spectra_, settings);
  settings_ = std::move(settings);
  result_ = std::move(result);
}

bool AdmittanceSession::SetDefectInputs(std::optional<double> permittivity,
                                        std::optional<double> vbi_v) {
  // Equal inputs, two unset ones included, skip the analysis and tell the caller that nothing
  // needs redrawing.
  if (settings_.permittivity == permittivity && settings_.vbi_v == vbi_v) return false;
  settings_.permittivity = permittivity;
  settings_.vbi_v = vbi_v;
  Analyze();
  return true;
}

void AdmittanceSession::Analyze() {
  result_ = spectra_.empty() ? Admittance{} : AnalyzeAdmittance(spectra_, settings_);
}

std::vector<SpectrumInput> TakeSpectra(std::vector<SessionCurve>& curves) {
  std::vector<SpectrumInput> spectra;
  std::erase_if(curves, [&](const SessionCurve& c) {
    if (c.measured->sweep_variable != SweepVariable::kFrequency) return false;
    // Copied out while the predicate looks at the curve, before the erasure moves later curves
    // over it.
    spectra.push_back(SpectrumInputOf(c.file, *c.measured, c.inputs.temperature_k,
                                      c.facts.area_mm2));
    return true;
  });
  return spectra;
}

std::vector<bool> CurvesAboveInflection(const AnalysisSession& session,
                                        const Admittance& admittance) {
  // One row per curve, in order, so that the check's warning maps back.
  Series rows;
  for (std::size_t i = 0; i < session.size(); ++i) {
    const SessionCurve& curve = session.curve(i);
    SeriesRow row;
    // A curve without an analysis still gets its row, left empty, or the answers for the curves
    // after it would shift by one.
    if (curve.analysis) {
      row.temperature_k = curve.inputs.temperature_k;
      row.frequency_hz = CurveFrequencyOf(curve);
    }
    rows.rows.push_back(std::move(row));
  }
  MarkAboveInflection(rows, admittance);
  std::vector<bool> above;
  // The rows were built here without warnings, so one found now comes from the check.
  for (const SeriesRow& row : rows.rows) above.push_back(!row.warnings.empty());
  return above;
}

std::optional<double> VbiOfWarmestCurve(const AnalysisSession& session) {
  std::optional<double> vbi, warmest;
  for (std::size_t i = 0; i < session.size(); ++i) {
    const SessionCurve& c = session.curve(i);
    if (!c.analysis || !c.inputs.temperature_k) continue;
    // Strictly warmer: of two curves at 303 K the earlier one gives Vbi.
    if (!warmest || *c.inputs.temperature_k > *warmest) {
      warmest = c.inputs.temperature_k;
      vbi = c.analysis->fit.vbi_v;
    }
  }
  return vbi;
}

}  // namespace tomvela::analysis
