// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/admittance/admittance_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/admittance/admittance_texts.h"
#include "core/errors/errors.h"
#include "core/language/language.h"

namespace tomvela::analysis {
namespace {

// Carries C-f sweeps from file to Arrhenius line and defect spectrum. AnalyzeAdmittance passes
// each sweep with a known temperature through SpectrumAt, which removes Rs, finds the step and
// decides whether it is usable. It then sorts by temperature, fits the line to the usable f0
// values, and only after that calls AddDefectSpectrum, which needs the line's prefactor. Warnings
// are appended as the steps run, so moving a step changes their order. InflectionFrequencyAt reads
// the finished result and relies on its temperature order.
AdmittanceWarning WarningOf(const texts::WarningText& warning,
                            std::initializer_list<std::string_view> args) {
  return {warning.code, Substitute(warning.text, args), Substitute(Translate(warning.text), args)};
}

// The digits are significant digits, not decimals: 123.456 with 4 gives "123.5".
std::string Number(double value, int digits = 4) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

// The input must have a temperature, since it is dereferenced unchecked; AnalyzeAdmittance skips
// the inputs without one. An Error about Rs is not caught here or there, so one sweep that does
// not allow the typed Rs ends the whole analysis.
TemperatureSpectrum SpectrumAt(const SpectrumInput& input, const AdmittanceSettings& settings) {
  TemperatureSpectrum t;
  t.file = input.file;
  t.sweep = input.sweep;
  t.temperature_k = *input.temperature_k;
  // automatic wins over a typed value. With neither, 0 goes through the same check and the points
  // are then kept as they are.
  t.rs_ohm = settings.rs.automatic ? SpectrumSeriesResistance(input.points, std::nullopt)
                                   : SpectrumSeriesResistance(input.points, settings.rs.ohm.value_or(0.0));
  t.points = t.rs_ohm > 0 ? RemoveSpectrumSeriesResistance(input.points, t.rs_ohm) : input.points;
  t.step = FindStep(t.points);
  t.reason = StepReasonCode(t.step.reason);
  t.usable = t.step.reason == StepReason::kUsable;
  // Each later test runs only while the sweep is still usable, so the first reason found stays:
  // the step's own, then the temperature range, then the user's choice.
  const auto& range = settings.temperatures_k;
  if (t.usable && range && (t.temperature_k < range->first || t.temperature_k > range->second)) {
    t.usable = false;
    t.reason = kOutsideTemperatures;
  }
  // File and sweep must both match, and the file name is compared as text: "./a.txt" does not
  // leave out "a.txt".
  const std::pair<std::string, int> key{input.file, input.sweep};
  if (t.usable && std::find(settings.left_out.begin(), settings.left_out.end(), key) !=
                      settings.left_out.end()) {
    t.usable = false;
    t.reason = "left_out";
  }
  return t;
}

void AddDefectSpectrum(const AdmittanceSettings& settings, Admittance& a) {
  const auto area = settings.area_mm2;
  if (!settings.permittivity || !area || !settings.vbi_v || !a.arrhenius) {
    // The warning appears only when εs or Vbi was given; an area alone does not count as asking
    // for a defect spectrum, as it may come from the file.
    if (settings.permittivity || settings.vbi_v) a.warnings.push_back(WarningOf(texts::kNoDefectSpectrum, {}));
    return;
  }
  const DefectInputs inputs{*settings.permittivity, *area, *settings.vbi_v,
                            a.arrhenius->xi0_per_s_k2};
  DefectSpectrum spectrum;
  double low = 0, high = 0;
  bool any = false;
  for (const TemperatureSpectrum& t : a.temperatures) {
    // An unusable temperature still gets a curve, but without its f0, so curves and a.temperatures
    // match index for index.
    spectrum.curves.push_back(DefectCurveOf(t.points, t.step.slope, t.temperature_k,
                                            t.usable ? t.step.f0_hz : std::nullopt, inputs));
    if (const auto e = spectrum.curves.back().peak_energy_ev) {
      // The first peak sets both ends, as starting from 0 would count 0 as a peak. Peaks at 0.12,
      // 0.15 and 0.13 eV give 0.03 eV, shown as 30 meV; with fewer than two peaks the spread is 0.
      low = any ? std::min(low, *e) : *e;
      high = any ? std::max(high, *e) : *e;
      any = true;
    }
  }
  spectrum.peak_spread_ev = high - low;
  a.warnings.push_back(WarningOf(texts::kDefectPeaksSpread, {Number(1e3 * spectrum.peak_spread_ev, 3)}));
  a.defects = std::move(spectrum);
}

}  // namespace

SpectrumInput SpectrumInputOf(const std::string& file, const MeasuredCurve& curve,
                              std::optional<double> temperature_k,
                              std::optional<double> area_mm2) {
  return {file, curve.sweep, temperature_k, area_mm2, SpectrumOf(curve)};
}

std::vector<SpectrumInput> ReadSpectra(const std::string& path, const ColumnChoice& choice) {
  const MeasuredFile file = ReadMeasuredFile(path, choice);
  std::vector<SpectrumInput> spectra;
  for (const MeasuredCurve& curve : file.curves) {
    // Other sweeps in a mixed file are passed over silently; the file is refused only when no
    // frequency sweep remains.
    if (curve.sweep_variable != SweepVariable::kFrequency) continue;
    spectra.push_back(SpectrumInputOf(path, curve, file.facts.temperature_k, file.facts.area_mm2));
  }
  if (spectra.empty()) {
    throw Error(Substitute(Translate(texts::kNotFrequencySweep), {FileNameText(path)}));
  }
  return spectra;
}

Admittance AnalyzeAdmittance(const std::vector<SpectrumInput>& spectra,
                             const AdmittanceSettings& settings) {
  Admittance a;
  a.rs_automatic = settings.rs.automatic;
  // A copy, so that a missing area can be filled in. A typed area wins; otherwise the first input
  // that has both a temperature and an area sets it for every defect curve, and later files' areas
  // are not looked at.
  AdmittanceSettings used = settings;
  for (const SpectrumInput& input : spectra) {
    if (!input.temperature_k) {
      a.warnings.push_back(WarningOf(texts::kSpectrumWithoutTemperature, {FileNameText(input.file)}));
      continue;
    }
    if (!used.area_mm2) used.area_mm2 = input.area_mm2;
    a.temperatures.push_back(SpectrumAt(input, settings));
  }
  // The rise check below and InflectionFrequencyAt compare neighbours, so they need this order.
  // Being stable, the sort keeps sweeps at one temperature in input order.
  std::stable_sort(a.temperatures.begin(), a.temperatures.end(),
                   [](const TemperatureSpectrum& x, const TemperatureSpectrum& y) {
                     return x.temperature_k < y.temperature_k;
                   });
  if (settings.rs.automatic) a.warnings.push_back(WarningOf(texts::kRsUpperBound, {}));
  std::vector<InflectionPoint> points;
  for (const TemperatureSpectrum& t : a.temperatures) {
    if (t.usable) {
      points.push_back({t.temperature_k, *t.step.f0_hz});
    } else {
      a.warnings.push_back(WarningOf(texts::kTemperatureLeftOut,
                                     {Number(t.temperature_k) + " K", t.reason}));
    }
  }
  // This only warns: two points at different temperatures still give a line.
  if (points.size() < 3) {
    a.warnings.push_back(WarningOf(texts::kFewTemperatures, {std::to_string(points.size())}));
  }
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Repeated sweeps at one temperature are not compared. Equal f0 values do warn: 66 kHz at both
    // 143 K and 163 K counts as not rising.
    if (points[i].temperature_k > points[i - 1].temperature_k &&
        !(points[i].f0_hz > points[i - 1].f0_hz)) {
      a.warnings.push_back(WarningOf(texts::kInflectionNotRising,
                                     {Number(points[i - 1].temperature_k),
                                      Number(points[i].temperature_k)}));
    }
  }
  a.arrhenius = FitArrhenius(points);
  if (!a.arrhenius) a.warnings.push_back(WarningOf(texts::kNoArrhenius, {}));
  AddDefectSpectrum(used, a);
  return a;
}

std::optional<double> InflectionFrequencyAt(const Admittance& admittance, double temperature_k) {
  if (!admittance.arrhenius) return std::nullopt;
  std::vector<InflectionPoint> usable;
  for (const TemperatureSpectrum& t : admittance.temperatures) {
    if (t.usable) usable.push_back({t.temperature_k, *t.step.f0_hz});
  }
  // Looks for the first pair of neighbours that encloses the temperature, ends included. A pair at
  // one temperature is skipped because s would divide by zero.
  for (std::size_t i = 1; i < usable.size(); ++i) {
    const InflectionPoint& lo = usable[i - 1];
    const InflectionPoint& hi = usable[i];
    if (temperature_k < lo.temperature_k || temperature_k > hi.temperature_k ||
        lo.temperature_k == hi.temperature_k) {
      continue;
    }
    const auto y = [](const InflectionPoint& p) {
      return std::log(p.f0_hz / (p.temperature_k * p.temperature_k));
    };
    // s runs from 0 at lo to 1 at hi, evenly in 1/T and not in T: for 125 K between 100 K and 200
    // K it is (0.008 - 0.01) / (0.005 - 0.01) = 0.4. The return line undoes the logarithm and the
    // division by T².
    const double s = (1 / temperature_k - 1 / lo.temperature_k) /
                     (1 / hi.temperature_k - 1 / lo.temperature_k);
    return temperature_k * temperature_k * std::exp(y(lo) + s * (y(hi) - y(lo)));
  }
  // Reached below the lowest or above the highest usable temperature, where there is no pair to
  // interpolate between.
  return InflectionAt(*admittance.arrhenius, temperature_k);
}

}  // namespace tomvela::analysis
