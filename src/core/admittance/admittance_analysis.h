// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Admittance spectroscopy over C-f files at several temperatures: each
// spectrum after the series resistance is removed (admittance_spectrum.h),
// its step and f0 (inflection.h), the Arrhenius line over the usable
// temperatures (arrhenius.h) and, when εs, the area and Vbi are known, the
// defect spectrum (defect_spectrum.h).
//
// A temperature is usable when its step counts (inflection.h), it lies in
// the chosen temperatures (all by default) and the user did not leave its
// sweep out (reason "left_out", which a step that does not count keeps
// its own reason over). Warnings, in order: the files
// without a temperature, Rs an upper bound (with rs auto), each temperature
// left out and why, fewer than 3 used, f0 not rising with T, no line, the
// defect peaks' spread (or why there is no defect spectrum).
//
//   cigs-cf-123K.txt … cigs-cf-303K.txt, rs auto
//     -> 123, 143, 163 K usable (f0 near 18 kHz, 66 kHz, 0.2 MHz),
//        183 K and up merges_with_rolloff; Ea from the three.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/admittance/admittance_spectrum.h"
#include "core/admittance/arrhenius.h"
#include "core/admittance/defect_spectrum.h"
#include "core/admittance/inflection.h"
#include "core/measured/measured.h"

namespace tomvela::analysis {

struct SeriesResistanceChoice {
  std::optional<double> ohm = {};  // removed when given
  bool automatic = false;    // the smallest Re Z of each spectrum, an upper bound
};

struct AdmittanceSettings {
  SeriesResistanceChoice rs = {};
  std::optional<std::pair<double, double>> temperatures_k = {};  // low, high (inclusive)
  // For the defect spectrum; the area, when not given, is the files'.
  std::optional<double> permittivity = {}, area_mm2 = {}, vbi_v = {};
  // The sweeps left out of the Arrhenius line by the user: (file, sweep).
  std::vector<std::pair<std::string, int>> left_out = {};
};

// One C-f sweep as read.
struct SpectrumInput {
  std::string file;
  int sweep = 1;
  std::optional<double> temperature_k;
  std::optional<double> area_mm2;  // the file's
  std::vector<SpectrumPoint> points;
};

struct TemperatureSpectrum {
  std::string file;
  int sweep = 1;
  double temperature_k = 0;
  double rs_ohm = 0;  // removed
  std::vector<SpectrumPoint> points;  // after the correction
  StepFinding step;
  bool usable = false;
  std::string_view reason;  // a StepReasonCode, "outside_temperatures" or "left_out"; "" when usable
};

// The reason of a temperature outside --temperatures.
inline constexpr std::string_view kOutsideTemperatures = "outside_temperatures";

struct AdmittanceWarning {
  std::string_view code;
  std::string text;   // as written (Japanese), the source language
  std::string shown;  // in the language of Translate(), for the reports
};

struct DefectSpectrum {
  std::vector<DefectCurve> curves;  // by temperature
  double peak_spread_ev = 0;        // largest − smallest peak energy of the usable
};

struct Admittance {
  bool rs_automatic = false;
  std::vector<TemperatureSpectrum> temperatures;  // by increasing T
  std::optional<ArrheniusFit> arrhenius;
  std::optional<DefectSpectrum> defects;
  std::vector<AdmittanceWarning> warnings;
};

// The C-f sweeps of a file read by ReadMeasuredFile; throws Error naming the
// file when it has none.
std::vector<SpectrumInput> ReadSpectra(const std::string& path, const ColumnChoice& choice);

// The C-f sweep curve of file as a spectrum, with the temperature and the
// area it was measured at (SweepVariable::kFrequency; ReadSpectra's pieces).
SpectrumInput SpectrumInputOf(const std::string& file, const MeasuredCurve& curve,
                              std::optional<double> temperature_k,
                              std::optional<double> area_mm2);

Admittance AnalyzeAdmittance(const std::vector<SpectrumInput>& spectra,
                             const AdmittanceSettings& settings);

// The inflection frequency at temperature_k: interpolated in ln(f0/T²)
// against 1/T between the usable temperatures around it, from the Arrhenius
// line outside them; none without a line.
std::optional<double> InflectionFrequencyAt(const Admittance& admittance, double temperature_k);

}  // namespace tomvela::analysis
