// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis window's C-f spectra of one cell (core/admittance): the
// sweeps opened, which of them the user ticked for the Arrhenius line, the
// series resistance as typed, and their admittance analysis, made again at
// every change. A row is a temperature of the analysis (by increasing T);
// a sweep without a temperature has no row, only its warning.
//
//   Add(cigs-cf-123K … 303K)          -> 8 rows, Rs "auto", 123–163 K usable
//   SetIncluded(1, false)             -> row 1 (143 K) "left_out", the line
//                                        through 123 and 163 K
//   EnterSeriesResistance("3000")     -> throws the analysis's Error naming the
//                                        largest Rs the sweeps allow; unchanged
//
// Beside a C-V session: CurvesAboveInflection marks each C-V curve whose
// test frequency lies above the inflection frequency at its temperature
// (inflection_check.h, the warning above_inflection).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/admittance/admittance.h"
#include "core/text/text.h"
#include "core/workspace/analysis_session.h"

namespace tomvela::analysis {

class AdmittanceSession {
 public:
  // field_format: the decimal separator of the Rs field.
  explicit AdmittanceSession(NumberFormat field_format);

  // Spectra after those held, then analysed again.
  void Add(std::vector<SpectrumInput> spectra);
  bool empty() const { return spectra_.empty(); }

  const Admittance& result() const { return result_; }
  std::size_t size() const { return result_.temperatures.size(); }
  // Whether the row's sweep is ticked for the Arrhenius line (all are at first).
  bool Included(std::size_t row) const;
  void SetIncluded(std::size_t row, bool included);

  // The series resistance as typed: "auto" (the first), empty (none) or Ω.
  // A value the sweeps refuse throws and changes nothing.
  void EnterSeriesResistance(std::string_view text);
  const SeriesResistanceChoice& series_resistance() const { return settings_.rs; }

  // For the defect spectrum: εs and Vbi (none: no spectrum; the area is the
  // files'). Returns whether they changed, and so the analysis.
  bool SetDefectInputs(std::optional<double> permittivity, std::optional<double> vbi_v);

 private:
  void Analyze();

  NumberFormat field_format_;
  std::vector<SpectrumInput> spectra_;
  AdmittanceSettings settings_;
  Admittance result_;
};

// The C-f sweeps of the curves LoadMeasured read, taken out of curves as
// spectra at each curve's temperature and area; the C-V curves stay.
//   cigs-cf-123K.txt's one curve -> curves {}, spectra {123 K, 130 points}
//   cigs-303K.txt's one curve    -> curves unchanged, spectra {}
std::vector<SpectrumInput> TakeSpectra(std::vector<SessionCurve>& curves);

// Per curve of session: whether it gets above_inflection from admittance.
//   curves 153 K at 100 kHz and 133 K at 100 kHz, f0 66 kHz at 143 K,
//   0.2 MHz at 163 K -> {false, true}
std::vector<bool> CurvesAboveInflection(const AnalysisSession& session,
                                        const Admittance& admittance);

// Vbi of the warmest C-V curve with a fit, for the defect spectrum (as
// tomvela-cli takes it): the one least likely to sit above the inflection.
std::optional<double> VbiOfWarmestCurve(const AnalysisSession& session);

}  // namespace tomvela::analysis
