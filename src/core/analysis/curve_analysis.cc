// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysis/curve_analysis.h"

#include <cmath>
#include <utility>

#include "core/analysis/analysis_warnings.h"
#include "core/analysis/materials.h"
#include "core/errors/errors.h"
#include "core/model/model.h"

namespace tomvela::analysis {
namespace {

// The finiteness test turns away infinity, which would pass the comparison with zero.
bool Positive(double v) { return std::isfinite(v) && v > 0; }

// The option's value, else the file's, with where it came from; an unusable
// value is refused wherever it came from.
std::optional<double> Resolve(std::optional<double> option, std::optional<double> from_file,
                              Source& source, std::string_view bad) {
  // The option wins outright: a bad option is refused even if the file has a good value, while a
  // bad value in the file goes unnoticed when an option replaces it. Having neither is no error
  // here.
  source = option ? Source::kOption : from_file ? Source::kFile : Source::kNone;
  const std::optional<double> value = option ? option : from_file;
  if (value && !Positive(*value)) throw Error(std::string(Translate(bad)));
  return value;
}

void ResolveFacts(const MeasuredFile& m, const AnalysisSettings& s, FileAnalysis& a) {
  const auto eps =
      Resolve(s.permittivity, m.facts.permittivity, a.permittivity_source, texts::kBadPermittivity);
  // Permittivity is the one fact an analysis cannot do without; the others may stay empty.
  if (!eps) throw Error(std::string(Translate(texts::kNoPermittivity)));
  a.permittivity = *eps;
  // The name is kept just when the permittivity came from the option. A value from the file must
  // not bring in the band gap of a material it does not belong to.
  if (s.permittivity) a.material = s.material;
  a.area_mm2 = Resolve(s.area_mm2, m.facts.area_mm2, a.area_source, texts::kBadArea);
  a.temperature_k =
      Resolve(s.temperature_k, m.facts.temperature_k, a.temperature_source, texts::kBadTemperature);
  a.frequency_hz =
      Resolve(s.frequency_hz, m.facts.frequency_hz, a.frequency_source, texts::kBadFrequency);
  // The density of states has no counterpart in the file, so its source says nothing worth
  // keeping.
  Source ignored;
  a.density_of_states =
      Resolve(s.density_of_states, std::nullopt, ignored, texts::kBadDensityOfStates);
  a.doping_type = s.doping_type;
  a.area_sigma = s.area_sigma;
  a.eps_sigma = s.eps_sigma;
}

// An option's temperature, else the sweep's own (a file of sweeps at several
// temperatures), else the file's.
std::optional<double> CurveTemperature(const FileAnalysis& a, const MeasuredCurve& curve) {
  // With an option of 300 K a sweep taken at 143 K is analysed at 300 K; without the option it is
  // analysed at 143 K.
  if (a.temperature_source == Source::kOption || !curve.temperature_k) return a.temperature_k;
  return curve.temperature_k;
}

// The band gap of the material --eps named; none for a bare number.
std::optional<double> BandGapOf(std::string_view material) {
  // An empty or unknown name gives no gap, and the test of Vbi against the gap is then skipped.
  const Material* m = material.empty() ? nullptr : FindMaterial(material);
  return m ? std::optional<double>(m->band_gap_ev) : std::nullopt;
}

// The D of the largest magnitude over [first, last), with its sign, NaNs
// aside; none when there is none. A negative D is a loss too.
std::optional<double> LargestDissipation(const PreparedCurve& c, const FitRange& range) {
  std::optional<double> largest;
  for (std::size_t i = range.first; i < range.last && i < c.dissipation.size(); ++i) {
    const double d = c.dissipation[i];
    // Values 0.05, −0.2 and 0.1 give −0.2. Of two equal magnitudes the first is kept.
    if (std::isfinite(d) && (!largest || std::fabs(d) > std::fabs(*largest))) largest = d;
  }
  return largest;
}

// Run at the start of AnalyzeCurve, RefitCurve, RebudgetCurve and ReprofileCurve, so that a bad
// setting throws before a result is changed. Settings left empty pass.
void CheckSettings(const CurveSettings& s) {
  const auto refuse_unless_positive = [](std::optional<double> value, std::string_view bad) {
    if (value && !Positive(*value)) throw Error(std::string(Translate(bad)));
  };
  refuse_unless_positive(s.permittivity, texts::kBadPermittivity);
  refuse_unless_positive(s.area_mm2, texts::kBadArea);
  refuse_unless_positive(s.temperature_k, texts::kBadTemperature);
  refuse_unless_positive(s.density_of_states, texts::kBadDensityOfStates);
  if (s.area_sigma && !ValidRelativeSigma(*s.area_sigma))
    throw Error(std::string(Translate(texts::kBadAreaSigma)));
  if (s.eps_sigma && !ValidRelativeSigma(*s.eps_sigma))
    throw Error(std::string(Translate(texts::kBadEpsSigma)));
  if (!ValidProfileWindow(s.profile_window))
    throw Error(std::string(Translate(texts::kBadProfileWindow)));
  // The slope per area is divided by the area squared.
  if (s.area_mm2) {
    const double area_m2 = *s.area_mm2 * kElectrodeAreaScale;
    // The square can leave the range of a double although the area itself is fine: 1e-150 mm² is
    // 1e-156 m², whose square 1e-312 is subnormal and has lost digits. Zero and infinity are
    // refused by the same test.
    if (!std::isnormal(area_m2 * area_m2))
      throw Error(std::string(Translate(texts::kAreaOutOfRange)));
  }
}

bool HoldsMarked(const std::vector<bool>& marks, const FitRange& range) {
  // Points beyond the end of the marks count as unmarked.
  for (std::size_t i = range.first; i < range.last && i < marks.size(); ++i)
    if (marks[i]) return true;
  return false;
}

}  // namespace

// Does the work that depends on the raw readings once, then hands over to RefitCurve for all that
// depends on the range. The impedance conversion comes before PrepareCurve, which takes the
// measured curve over, and the profile must exist before the fit because the automatic range and
// the warnings read it.
CurveAnalysis AnalyzeCurve(MeasuredCurve measured, const CurveSettings& settings) {
  // A C-f sweep holds one bias: no 1/C²-V line to fit.
  if (measured.sweep_variable == SweepVariable::kFrequency) {
    throw Error(std::string(Translate(texts::kFrequencySweep)));
  }
  CheckSettings(settings);
  std::optional<double> area_m2;
  if (settings.area_mm2) area_m2 = *settings.area_mm2 * kElectrodeAreaScale;
  CurveAnalysis a;
  a.sweep = measured.sweep;
  a.per_area = measured.per_area;
  a.voltage_column = measured.voltage_column;
  a.capacitance_column = measured.capacitance_column;
  a.partner_column = measured.partner_column;
  const GuardedVoltages range{settings.from_v, settings.to_v};
  a.impedance = ConvertToCapacitance(measured, settings.impedance, range);
  // Read before the move below, after which the measured curve must no longer be relied on.
  const std::size_t rejected_rows = measured.rejected_rows;
  a.curve = PrepareCurve(std::move(measured), area_m2);
  // Rows lost in reading and in preparation are reported as one number: 2 rejected and 1 dropped
  // give 3.
  a.skipped_rows = rejected_rows + a.curve.dropped;
  a.profile = DopingProfile(a.curve, settings.permittivity, settings.profile_window);
  RefitCurve(a, settings);
  return a;
}

// Works from the stored curve and profile, so a new range costs no new conversion; changed
// impedance settings need AnalyzeCurve again, and a changed profile window ReprofileCurve. Range,
// fit and warnings are built in locals and stored at the end, so an error thrown in choosing or
// fitting the range leaves the previous result whole.
void RefitCurve(CurveAnalysis& a, const CurveSettings& s) {
  CheckSettings(s);
  // One limit is enough to count as given. A given range is never replaced, even when it holds
  // shallow points.
  const bool given = s.from_v || s.to_v;
  const double debye_t = s.temperature_k.value_or(kDebyeTemperatureK);
  const MottSchottkyInput parameters{s.permittivity, s.temperature_k, s.density_of_states, s.bias};
  // The first marking has no fitted N to lean on yet, since the fit needs a range and the
  // automatic range needs the marks.
  std::vector<bool> shallow = ShallowPoints(a.curve, a.profile, s.permittivity, debye_t);
  FitRange range =
      given ? GivenRange(a.curve, s.from_v, s.to_v) : AutomaticRange(a.curve, a.profile, shallow);
  MottSchottkyFit fit = FitMottSchottky(a.curve, range.first, range.last, parameters);
  // Marked again with the fitted N as the floor of the points' N; an automatic
  // range that now holds a marked point is chosen again, once.
  shallow = ShallowPoints(a.curve, a.profile, s.permittivity, debye_t, fit.nd_cm3);
  // Chosen again at most once: repeating until nothing changes could swing between two ranges.
  if (!given && HoldsMarked(shallow, range)) {
    range = AutomaticRange(a.curve, a.profile, shallow);
    fit = FitMottSchottky(a.curve, range.first, range.last, parameters);
  }
  std::vector<texts::WarningText> warnings =
      FitWarnings({a.curve, a.profile, range, fit, s.permittivity, s.temperature_k, a.skipped_rows,
                   s.band_gap_v, s.doping_type, a.impedance.loss_source});
  std::optional<double> area_m2;
  // For a curve already measured per area the electrode's size is not used, so no area is passed
  // on.
  if (s.area_mm2 && !a.per_area) area_m2 = *s.area_mm2 * kElectrodeAreaScale;
  const std::optional<double> edge = EdgeRatio(a.curve, range, s.permittivity, area_m2);
  if (edge && *edge > kEdgeRatioLimit) warnings.push_back(texts::kEdgeEffect);
  // From here on the result is overwritten.
  a.depth = DepthSpanOf(a.curve, a.profile, range, s.permittivity);
  a.edge_ratio = edge;
  a.shallow_points = std::move(shallow);
  a.range = range;
  a.temperature_k = s.temperature_k;
  a.d_max = LargestDissipation(a.curve, range);
  if (a.impedance.loss_unchecked) warnings.push_back(texts::kLossUnchecked);
  a.warnings = std::move(warnings);
  a.fit = std::move(fit);
  // Comes last because the two uncertainties are computed from the fitted N just stored.
  RebudgetCurve(a, s);
}

// Reads nothing but the stored fit and the two relative sigmas, so it can be called alone when
// just those have changed.
void RebudgetCurve(CurveAnalysis& a, const CurveSettings& s) {
  CheckSettings(s);
  a.nd_sigma_area_cm3 = AreaDensitySigma(a.fit.nd_cm3, s.area_sigma, a.per_area);
  a.nd_sigma_eps_cm3 = PermittivityDensitySigma(a.fit.nd_cm3, s.eps_sigma);
}

void ReprofileCurve(CurveAnalysis& a, const CurveSettings& s) {
  CheckSettings(s);
  // The new profile is computed before the exchange takes place, so a failure there leaves the old
  // one in position. The old profile is kept until the refit has succeeded.
  std::vector<double> old =
      std::exchange(a.profile, DopingProfile(a.curve, s.permittivity, s.profile_window));
  try {
    RefitCurve(a, s);
  } catch (...) {
    // RefitCurve leaves its own fields alone when a fit fails, so putting the profile back
    // restores a matching pair of profile and fit.
    a.profile = std::move(old);
    throw;
  }
}

// The fit is made on 1/c² per area, which is A²/C²; dividing by A² gives the slope of the plain
// 1/C². For 1 mm², A² is 1e-12 m⁴, so −1e3 becomes −1e15. Without an area, or for data already per
// area, the fitted slope is returned with its own unit.
Slope ReportedSlope(const FileAnalysis& file, const CurveAnalysis& curve) {
  if (curve.per_area || !file.area_mm2) return {curve.fit.line.slope, "m^4 F^-2 V^-1"};
  const double area_m2 = *file.area_mm2 * kElectrodeAreaScale;
  return {curve.fit.line.slope / (area_m2 * area_m2), "F^-2 V^-1"};
}

// The file's facts are settled once and shared by its sweeps; just the temperature may differ
// between them. The first sweep that fails ends the whole file, with the file and sweep named in
// the error.
FileAnalysis AnalyzeFile(const std::string& file, MeasuredFile measured,
                         const AnalysisSettings& settings) {
  FileAnalysis a;
  a.file = file;
  a.kind = measured.kind;
  a.facts = measured.facts;
  a.notes = measured.notes;
  try {
    ResolveFacts(measured, settings, a);
  } catch (const Error& e) {
    throw Error(Substitute(Translate(texts::kInFile), {file, e.what()}));
  }
  const ImpedanceSettings impedance{settings.model, a.frequency_hz,
                                    a.frequency_source == Source::kOption, settings.rs_ohm,
                                    settings.rs_automatic};
  for (MeasuredCurve& curve : measured.curves) {
    // The sweep number and the temperature are taken before the curve is moved away, as the error
    // text still needs the number.
    const int sweep = curve.sweep;
    const std::optional<double> temperature_k = CurveTemperature(a, curve);
    try {
      a.curves.push_back(
          AnalyzeCurve(std::move(curve),
                       {.permittivity = a.permittivity,
                        .area_mm2 = a.area_mm2,
                        .temperature_k = temperature_k,
                        .density_of_states = a.density_of_states,
                        .from_v = settings.from_v,
                        .to_v = settings.to_v,
                        .profile_window = settings.profile_window,
                        .bias = settings.bias,
                        .band_gap_v = BandGapOf(a.material),
                        .area_sigma = settings.area_sigma,
                        .eps_sigma = settings.eps_sigma,
                        .doping_type = settings.doping_type,
                        .impedance = impedance}));
    } catch (const Error& e) {
      throw Error(Substitute(Translate(texts::kInSweep), {file, std::to_string(sweep), e.what()}));
    }
  }
  // An area that no sweep used is removed together with its source, so that the report does not
  // name a value without influence on the results. One sweep not given per area is enough to keep
  // it.
  bool area_used = false;
  for (const CurveAnalysis& c : a.curves) area_used = area_used || !c.per_area;
  if (!area_used) {
    a.area_mm2.reset();
    a.area_source = Source::kNone;
  }
  return a;
}

}  // namespace tomvela::analysis
