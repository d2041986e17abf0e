// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/analysis_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/analysis/analysis.h"
#include "core/errors/errors.h"
#include "core/measured/measured.h"
#include "core/report/series_text.h"

namespace tomvela::analysis {
namespace {

using reader_messages::ShownColumnName;

// Significant digits: enough for a value, two for its error.
constexpr int kValueDigits = 6;
constexpr int kSigmaDigits = 2;

// Rounds to significant digits, not decimals, and drops trailing zeros: 0.4 stays "0.4", 303 stays
// "303" and 1000000 becomes "1e+06". The test for a finite value comes first, so one bad number
// stops the whole report with an Error.
std::string Num(double value, int digits = kValueDigits) {
  if (!std::isfinite(value)) throw Error(std::string(Translate(texts::kNotFinite)));
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
  return buffer;
}

std::string WithSigma(double value, double sigma, std::string_view unit) {
  return Num(value) + " ± " + Num(sigma, kSigmaDigits) + " " + std::string(unit);
}

std::string Tr(std::string_view text) { return std::string(Translate(text)); }

// Anything but kOption reads as coming from the file. The area and the temperature may be missing,
// so their lines test for a value first and use other words when there is none.
std::string SourceText(Source s) {
  return Tr(s == Source::kOption ? texts::kFromOption : texts::kFromFile);
}

// The ends arrive as finished text, so the caller decides whether the unit stands at both or only
// at the upper one. The word between them is part of the translation.
std::string Span(const std::string& low, const std::string& high) {
  return Substitute(Translate(texts::kSpan), {low, high});
}

std::string PointCount(std::size_t n) {
  return Substitute(Translate(texts::kPointCount), {std::to_string(n)});
}

// Gathers the report in one string, line by line. Each level of indent is two spaces: 0 for a
// file, 1 for its facts and the heading of a curve, 2 for the curve's results and 3 for the parts
// of N's uncertainty. text() gives access to the string itself, which lets AnalysisText append the
// series.
class Report {
 public:
  // The label is a marked text (translated here) or one shown as it is.
  void Line(int indent, std::string_view label, const std::string& value) {
    text_.append(static_cast<std::size_t>(indent) * 2, ' ');
    text_ += Translate(label);
    text_ += ": ";
    text_ += value;
    text_ += '\n';
  }
  std::string& text() { return text_; }

 private:
  std::string text_;
};

void FileFactsLines(Report& r, const FileAnalysis& f) {
  // The bracket stays open here so that the material can be added inside it; the call to Line
  // below closes it.
  std::string eps = Num(f.permittivity) + " (" + SourceText(f.permittivity_source);
  if (!f.material.empty()) eps += ", " + Substitute(Translate(texts::kFromMaterial), {f.material});
  r.Line(1, texts::kPermittivityLabel, eps + ")");
  r.Line(1, texts::kAreaLabel,
         f.area_mm2 ? Num(*f.area_mm2) + " mm^2 (" + SourceText(f.area_source) + ")"
                    : Tr(texts::kAreaNotNeeded));
  r.Line(1, texts::kTemperatureLabel,
         f.temperature_k ? Num(*f.temperature_k) + " K (" + SourceText(f.temperature_source) + ")"
                         : Tr(texts::kUnknown));
  // Shown only when the file gave both values, since the line reads them as a pair.
  if (f.facts.donor_density_cm3 && f.facts.diffusion_potential_v) {
    r.Line(1, texts::kModelLabel,
           "Nd " + Num(*f.facts.donor_density_cm3) + " cm^-3, Vd " +
               Num(*f.facts.diffusion_potential_v) + " V");
  }
  for (const Note& note : f.notes) r.Line(1, texts::kNotesLabel, NoteShown(note));
}

std::string RangeText(const CurveAnalysis& c) {
  // The order of the tests matters: a range that was given is reported as given, and the fallback
  // flag is looked at only for an automatic one.
  const std::string_view why = !c.range.automatic ? texts::kRangeGiven
                               : c.range.fallback ? texts::kRangeAutoFallback
                                                  : texts::kRangeAuto;
  // range.last is one past the end, hence the minus one: first 3 and last 12 show the voltages of
  // points 3 and 11. The range must hold at least one point.
  return Span(Num(c.curve.voltage[c.range.first]) + " V",
              Num(c.curve.voltage[c.range.last - 1]) + " V") +
         ", " + PointCount(c.fit.line.n) + " (" + Tr(why) + ")";
}

// Names the direction first and then how it was settled: set by an option, or judged from the sign
// of the slope.
std::string BiasText(const MottSchottkyFit& f) {
  std::string text = Tr(f.bias == BiasConvention::kForwardPositive ? texts::kForwardPositive
                                                                   : texts::kReversePositive);
  text += " (";
  text += f.bias_from_option ? Tr(texts::kFromOption) : Tr(texts::kBiasFromSlope);
  return text + ")";
}

// The statistical σ, then what the area and the range add to N's uncertainty.
void DensitySigmaLines(Report& r, const FileAnalysis& file, const CurveAnalysis& c) {
  r.Line(3, texts::kStatisticalSigmaLabel, Num(c.fit.nd_sigma_cm3, kSigmaDigits) + " cm^-3");
  // Starts with the reason why there is no figure, which differs between a capacitance per area
  // and a sigma that was not given. The figure replaces it only when both the result and the sigma
  // it came from are there.
  std::string area = Tr(c.per_area ? texts::kAreaSigmaPerArea : texts::kAreaSigmaNotGiven);
  if (c.nd_sigma_area_cm3 && file.area_sigma) {
    area = Num(*c.nd_sigma_area_cm3, kSigmaDigits) + " cm^-3 (" +
           Substitute(Translate(texts::kAreaSigmaHow), {Num(*file.area_sigma)}) + ")";
  }
  r.Line(3, texts::kAreaSigmaLabel, area);
  // The number of points the range is shifted by is filled in from the constant, so the
  // explanation stays true if the constant changes.
  const std::string how =
      Substitute(Translate(texts::kRangeSigmaHow), {std::to_string(kRangeShiftPoints)});
  r.Line(3, texts::kRangeSigmaLabel,
         c.nd_sigma_range_cm3 ? Num(*c.nd_sigma_range_cm3, kSigmaDigits) + " cm^-3 (" + how + ")"
                              : Tr(texts::kRangeSigmaNone));
}

void FitLines(Report& r, const FileAnalysis& file, const CurveAnalysis& c) {
  const MottSchottkyFit& f = c.fit;
  r.Line(2, texts::kRangeLabel, RangeText(c));
  const Slope slope = ReportedSlope(file, c);
  r.Line(2, texts::kSlopeLabel, Num(slope.value) + " " + std::string(slope.unit));
  // The label depends on the doping type, which may be unknown; the value is the same density in
  // each case.
  r.Line(2, DensityLabel(file.doping_type), WithSigma(f.nd_cm3, f.nd_sigma_cm3, "cm^-3"));
  DensitySigmaLines(r, file, c);
  r.Line(2, texts::kBiasLabel, BiasText(f));
  r.Line(2, texts::kInterceptLabel, WithSigma(f.intercept_v, f.intercept_sigma_v, "V"));
  std::string vbi = WithSigma(f.vbi_v, f.vbi_sigma_v, "V");
  // Tells the reader that this potential lacks the thermal correction and so is not directly
  // comparable with one that has it.
  if (!f.thermal_correction) vbi += " (" + Tr(texts::kNoThermalCorrection) + ")";
  r.Line(2, texts::kBuiltInLabel, vbi);
  // Without a density of states there is no barrier line at all. With one the line always appears,
  // and says so if no barrier was found. A barrier that is set must have its sigma set too, as
  // both are read together.
  if (file.density_of_states) {
    r.Line(2, texts::kBarrierLabel,
           f.barrier_v ? WithSigma(*f.barrier_v, *f.barrier_sigma_v, "V") : Tr(texts::kNoBarrier));
  }
  r.Line(2, texts::kR2Label, Num(f.line.r2));
}

// What N(W) and W do across the fit range, next to the one fitted N.
void ProfileLines(Report& r, const FileAnalysis& file, const CurveAnalysis& c) {
  // The profile has the same indices as the curve's points, so the fit range can be applied to it
  // directly. It must not be empty, because the two results of the search below are dereferenced.
  const auto first = c.profile.begin() + static_cast<std::ptrdiff_t>(c.range.first);
  const auto last = c.profile.begin() + static_cast<std::ptrdiff_t>(c.range.last);
  const auto [low, high] = std::minmax_element(first, last);
  // Num would throw on an extreme that is not finite and end the report, so the line is left out
  // in that case. The depths below do not depend on it.
  if (std::isfinite(*low) && std::isfinite(*high)) {
    r.Line(2, texts::kProfileRangeLabel, Span(Num(*low), Num(*high) + " cm^-3"));
  }
  const double shallow = DepletionDepth(c.curve.inv_c2[c.range.last - 1], file.permittivity);
  const double deep = DepletionDepth(c.curve.inv_c2[c.range.first], file.permittivity);
  // Which end of the range lies deeper depends on the sign convention of the voltage. The smaller
  // depth is therefore picked by value, not by the names of the two variables.
  r.Line(2, texts::kDepthRangeLabel,
         Span(Num(std::min(shallow, deep) * kMicrometresPerMetre),
              Num(std::max(shallow, deep) * kMicrometresPerMetre) + " µm"));
}

// Prints one curve from its heading down to its warnings. The order of the calls is the order of
// the lines, and all of them go to the same Report.
void CurveLines(Report& r, const FileAnalysis& file, const CurveAnalysis& c) {
  r.Line(1,
         Substitute(Translate(texts::kSweepColumns),
                    {std::to_string(c.sweep), ShownColumnName(c.voltage_column),
                     ShownColumnName(c.capacitance_column)}),
         Substitute(Translate(texts::kPointsOfCurve), {std::to_string(c.curve.voltage.size())}));
  r.Line(2, texts::kCapacitanceModelLabel, CapacitanceModelText(c));
  FitLines(r, file, c);
  r.Line(2, "N(W)", Tr(texts::kProfileLabel));
  ProfileLines(r, file, c);
  if (c.curve.merged > 0) {
    r.Line(2, texts::kNotesLabel, Tr(texts::kMergedNote) + " (" + PointCount(c.curve.merged) + ")");
  }
  for (const texts::WarningText& w : c.warnings) {
    std::string text = Tr(w.text);
    // Recognised by its code, since the text is translated and differs by language. This is the
    // one warning that gets a count: three skipped rows add " (3)".
    if (w.code == texts::kRowsSkipped.code) {
      text += " (" + std::to_string(c.skipped_rows) + ")";
    }
    r.Line(2, texts::kWarningsLabel, text);
  }
}

}  // namespace

std::string CapacitanceModelText(const CurveAnalysis& c) {
  const ImpedanceOutcome& m = c.impedance;
  std::string text =
      Tr(m.model == CapacitanceModel::kParallel ? texts::kParallelModel : texts::kSeriesModel);
  text += " (" + std::string(ShownColumnName(c.capacitance_column));
  // The partner column is optional. With both columns the bracket reads like "(Cp, G)", without it
  // only the capacitance column is named.
  if (!c.partner_column.empty()) text += ", " + c.partner_column;
  text += "), ";
  text += m.frequency_hz ? Substitute(Translate(texts::kFrequencyValue), {Num(*m.frequency_hz)})
                         : Tr(texts::kFrequencyUnknown);
  text += ", ";
  // A removed resistance is shown with its value; otherwise the line says that no correction was
  // made, so the reader need not infer it from silence.
  text += m.rs_ohm ? Substitute(Translate(texts::kSeriesResistanceRemoved), {Num(*m.rs_ohm)})
                   : Tr(texts::kNoSeriesResistance);
  if (c.d_max) text += ", " + Substitute(Translate(texts::kLargestDissipation), {Num(*c.d_max)});
  return text;
}

// Runs through the files in the order given and returns the text only when all of it is built, so
// an Error from any number leaves no partial report.
std::string AnalysisText(const std::vector<FileAnalysis>& files, const Series* series) {
  Report r;
  for (const FileAnalysis& f : files) {
    r.Line(0, texts::kFileLabel, f.file);
    if (f.failure) {
      r.Line(1, texts::kErrorLabel, ErrorBoxText(f.failure->message));
      // A failed file shows its name and its error and nothing else; the files after it are still
      // reported.
      continue;
    }
    FileFactsLines(r, f);
    for (const CurveAnalysis& c : f.curves) CurveLines(r, f, c);
  }
  if (series) r.text() += SeriesText(*series);
  return r.text();
}

}  // namespace tomvela::analysis
