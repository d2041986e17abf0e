// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The whole analysis of one measured file: which es, area and temperature
// hold (an option wins over the file), then for each curve the preparation,
// the profile, the fit range, the Mott-Schottky fit and its warnings.
//
//   cigs-303K.txt, {permittivity 10, from 0, to 0.4}
//     -> area 57 mm² from the file, T 303 K from the file, one curve:
//        9 points fitted, N ≈ 2.65e16 cm⁻³, V0 ≈ 0.518 V, R² ≈ 0.9997
//   a file with C in F and no area, no --area
//     -> throws "ファイル a.txt (掃引 1): 電極面積がわかりません (...)"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/density_uncertainty.h"
#include "core/analysis/depth_budget.h"
#include "core/analysis/doping_profile.h"
#include "core/analysis/fit_range.h"
#include "core/analysis/impedance.h"
#include "core/analysis/mott_schottky.h"
#include "core/analysis/prepared_curve.h"
#include "core/analysis/report_texts.h"
#include "core/measured/measured.h"

namespace tomvela::analysis {

// What the user gave; empty where the file or the automatic choice decides.
struct AnalysisSettings {
  std::optional<double> permittivity;
  std::string material;  // the preset's name when --eps named one
  std::optional<double> area_mm2;
  std::optional<double> temperature_k;
  std::optional<double> frequency_hz;                  // the measurement's; none: the file's
  std::optional<double> from_v, to_v;                  // either given: a given range
  std::optional<double> density_of_states;             // Nc [cm⁻³]
  std::size_t profile_window = kDefaultProfileWindow;  // points per N(W) slope
  std::optional<BiasConvention> bias;                  // none: from each fit's slope
  std::optional<DopingType> doping_type;               // none: "doping density"
  std::optional<double> area_sigma;                    // relative σ of the area, 0 <= f < 1
  std::optional<double> eps_sigma;                     // relative σ of es, 0 <= f < 1
  std::optional<CapacitanceModel> model;               // none: parallel (impedance.h)
  std::optional<double> rs_ohm;                        // series resistance removed first
  bool rs_automatic = false;  // remove the largest Rs the sweep allows (series_resistance.h)
};

enum class Source { kNone, kOption, kFile };

struct CurveAnalysis {
  int sweep = 1;
  bool per_area = false;
  std::string voltage_column, capacitance_column, partner_column;
  ImpedanceOutcome impedance;   // the model analysed, f, Rs
  // The temperature the fit used: an option's, the sweep's own, else the
  // file's (FileAnalysis::temperature_k); none when unknown.
  std::optional<double> temperature_k;
  std::optional<double> d_max;  // the range's D of largest |D|, signed; none without D
  PreparedCurve curve;
  std::vector<double> profile;
  FitRange range;
  MottSchottkyFit fit;
  // N's budget beside the fit's statistical σ (density_uncertainty.h,
  // depth_budget.h).
  std::optional<double> nd_sigma_area_cm3;  // 2 f N; none without f or per area
  std::optional<double> nd_sigma_eps_cm3;   // f N; none without f
  DepthSpan depth;                          // W of the range and N(W) over it
  std::optional<double> edge_ratio;         // the range's largest W / √A; none per area
  // Per point of the profile: W under 3 Debye lengths at the point's N(W)
  // and the curve's T (300 K when unknown).
  std::vector<bool> shallow_points;
  std::size_t skipped_rows = 0;
  std::vector<texts::WarningText> warnings;
};

// Why a file of a batch could not be analysed: a stable code for scripts and
// the user's message (an Error's, naming the file).
struct FileFailure {
  std::string_view code;  // "read_failed", "analysis_failed" or "out_of_memory"
  std::string message;
};

struct FileAnalysis {
  std::string file;
  std::optional<FileFailure> failure;  // when set, nothing below it is filled in
  FileKind kind = FileKind::kDelimitedText;
  FileFacts facts;
  double permittivity = 0;
  Source permittivity_source = Source::kNone;
  std::string material;
  std::optional<double> area_mm2;  // the area used; none when every curve is per area
  Source area_source = Source::kNone;
  std::optional<double> temperature_k;
  Source temperature_source = Source::kNone;
  std::optional<double> frequency_hz;  // the test signal's; none when neither says
  Source frequency_source = Source::kNone;
  std::optional<double> density_of_states;
  std::optional<DopingType> doping_type;
  std::optional<double> area_sigma;  // the area's relative σ, when given
  std::optional<double> eps_sigma;   // es's relative σ, when given
  std::vector<Note> notes;           // the reader's
  std::vector<CurveAnalysis> curves;
};

// The fitted slope as the file's capacitance gives it: of 1/C² [F⁻² V⁻¹] for
// an absolute C (the slope per area divided by A²), of 1/c² [m⁴ F⁻² V⁻¹] for
// C per area.
struct Slope {
  double value = 0;
  std::string_view unit;  // "F^-2 V^-1" or "m^4 F^-2 V^-1"
};
Slope ReportedSlope(const FileAnalysis& file, const CurveAnalysis& curve);

// What one curve is analysed with. The area is needed only for an absolute C.
// Neither from_v nor to_v: automatic range.
struct CurveSettings {
  double permittivity = 0;
  std::optional<double> area_mm2;
  std::optional<double> temperature_k;
  std::optional<double> density_of_states;  // Nc [cm⁻³]
  std::optional<double> from_v, to_v;
  std::size_t profile_window = kDefaultProfileWindow;  // odd, >= 3
  std::optional<BiasConvention> bias;                  // none: from the slope
  std::optional<double> band_gap_v;                    // Eg / q of the named material, if any
  std::optional<double> area_sigma;                    // relative σ of the area
  std::optional<double> eps_sigma;                     // relative σ of es
  std::optional<DopingType> doping_type;               // names N in the warnings
  ImpedanceSettings impedance;                         // how C comes from the file's pair
};

// One curve from start to end: the capacitance from the file's pair
// (impedance.h), prepare, profile, range, fit, warnings. Throws Error with
// the bare message (no file or sweep) when a value is not positive and
// finite, a needed area or frequency is missing, the profile window is not
// odd and at least 3, the area's or es's relative σ is not in [0, 1), or the
// curve cannot be fitted.
//   uniform Si curve, {11.7, 0.1 mm², 300 K}, automatic -> all points, N 1e16
//   absolute C, no area                                -> throws kNoArea
//   a C-f sweep (SweepVariable::kFrequency)            -> throws kFrequencySweep
CurveAnalysis AnalyzeCurve(MeasuredCurve measured, const CurveSettings& settings);

// The later steps alone, for a changed setting on an analysed curve:
// RefitCurve redoes the range, the fit and the warnings from analysis.curve
// and analysis.profile (a new T or range); ReprofileCurve redoes the profile
// first (a new es). Both leave analysis as it was when they throw.
//   an analysed curve, {.., from 0, to 0.4} -> the points 0..0.4 V fitted
void RefitCurve(CurveAnalysis& analysis, const CurveSettings& settings);
void ReprofileCurve(CurveAnalysis& analysis, const CurveSettings& settings);
// N's budget alone from the fit as it stands, for a new relative σ of the
// area or es; throws Error (kBadAreaSigma, kBadEpsSigma) and leaves analysis
// as it was when a σ is not in [0, 1).
//   N 1e16, {.area_sigma = 0.05, .eps_sigma = none} -> σN area 1e15, σN εs none
void RebudgetCurve(CurveAnalysis& analysis, const CurveSettings& settings);

// Throws Error, its message led by the file's name (and the sweep's number),
// when es or a needed area is unknown, a value is not positive and finite, or
// a curve cannot be fitted.
// The curves are taken over (moved from) to spare a copy of a large file.
FileAnalysis AnalyzeFile(const std::string& file, MeasuredFile measured,
                         const AnalysisSettings& settings);

}  // namespace tomvela::analysis
