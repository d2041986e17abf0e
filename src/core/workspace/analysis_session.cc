// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/analysis_session.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/analysis/analysis.h"
#include "core/errors/errors.h"
#include "core/measured/measured.h"
#include "core/report/report.h"
#include "core/text/text.h"

namespace tomvela::analysis {
namespace {

// Holds the list of measured curves and turns each changed input into the recomputation it calls
// for. LoadMeasured reads a file, settles where each value comes from and runs a first analysis
// per sweep; Add then gives the curves their ids and colours. A setter changes a copy of the
// curve's inputs and passes it to Update with a Stale level, and the Enter methods parse typed
// text before calling a setter. Reanalyze stores a failure in the curve, while Update throws it.
// The points as read stay const and shared, so a curve can be analysed anew from them.
std::optional<double> FirstOf(std::initializer_list<std::optional<double>> values) {
  for (const std::optional<double>& v : values) {
    if (v) return v;
  }
  return std::nullopt;
}

void RequirePositive(double value, std::string_view bad) {
  // The test is written as a negation so that NaN, for which every comparison is false, is refused
  // along with infinity, zero and negatives.
  if (!(std::isfinite(value) && value > 0)) throw Error(std::string(Translate(bad)));
}

void RequireRelativeSigma(std::optional<double> fraction, std::string_view bad) {
  if (fraction && !ValidRelativeSigma(*fraction)) throw Error(std::string(Translate(bad)));
}

// A curve's value and where it came from: the command line's option wins
// over the file, the file over the main window's field.
struct Picked {
  std::optional<double> value;
  ValueSource source = ValueSource::kNone;
};
Picked Pick(std::optional<double> option, std::optional<double> file,
            std::optional<double> field = std::nullopt) {
  // Presence decides, not the value. With no option, 57 from the file and 60 in the field, the
  // result is 57 with kFile. A caller that has no field to offer leaves the third argument out,
  // and the source can then end as kNone.
  if (option) return {option, ValueSource::kOption};
  if (file) return {file, ValueSource::kFile};
  if (field) return {field, ValueSource::kMainWindow};
  return {};
}

std::optional<double> FieldNumber(std::string_view text, NumberFormat format) {
  const ParseResult parsed = ParseFloat(text, format);
  // A text that does not parse counts as no value here, whereas the Enter methods let TextToFloat
  // throw.
  if (!parsed) return std::nullopt;
  return parsed.value;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Without this return a blank text would give substr a start of npos, which throws
  // std::out_of_range.
  if (first == std::string_view::npos) return {};
  // For "  auto " the first kept character is at 2 and the last at 5, so the length is 5 + 1 - 2 =
  // 4. Only spaces are cut, not tabs.
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// Empty is "not given"; anything else must be a number.
std::optional<double> OptionalNumber(std::string_view text, NumberFormat format) {
  if (text.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
  return TextToFloat(text, format);
}

// What is missing is asked for as the window asks for it, not as the
// command line's options.
CurveSettings SettingsFor(const CurveInputs& in, const MeasuredCurve& measured) {
  // Both checks come before the settings are built because permittivity is dereferenced there.
  // When es and the area are both missing, the message asks for es first.
  if (!in.permittivity) throw Error(std::string(Translate(texts::kNoPermittivityField)));
  if (!in.area_mm2 && !measured.per_area) throw Error(std::string(Translate(texts::kNoAreaField)));
  // The window has no material choice: no band gap to hold Vbi to.
  return {.permittivity = *in.permittivity,
          .area_mm2 = in.area_mm2,
          .temperature_k = in.temperature_k,
          .density_of_states = std::nullopt,
          .from_v = in.from_v,
          .to_v = in.to_v,
          .profile_window = in.profile_window,
          .bias = in.bias,
          .band_gap_v = std::nullopt,
          .area_sigma = in.area_sigma,
          .eps_sigma = in.eps_sigma,
          .doping_type = in.doping_type,
          .impedance = in.impedance};
}

// The whole analysis from the points as read, into the curve; a failure
// becomes the curve's error, led by the file and the sweep. Returns the bare
// message of the failure, empty on success.
std::string Reanalyze(SessionCurve& c) {
  try {
    // SettingsOf is called inside the try, so a missing es or area becomes the curve's error just
    // as a failed analysis does.
    c.analysis = AnalyzeCurve(*c.measured, SettingsOf(c));
    c.error.clear();
    return {};
  } catch (const Error& e) {
    // Old results are dropped, so a curve that has been through here holds either an analysis or
    // an error, never both.
    c.analysis.reset();
    c.error = Substitute(Translate(texts::kInSweep), {c.file, std::to_string(c.sweep), e.what()});
    // The stored error names file and sweep for the list; the caller gets the message without that
    // lead, and Update throws it in that form.
    return e.what();
  }
}

// How much of an analysed curve a changed input makes stale.
enum class Stale { kNothing, kBudget, kFit, kProfile, kPreparation };

// Gives the curve new inputs, with their sources, and the analysis they call
// for. An analysed curve that fails keeps its inputs and results; a curve
// without results takes the inputs whatever comes of them. Throws the
// failure's bare message.
void Update(SessionCurve& c, const CurveInputs& inputs, const CurveSources& sources, Stale stale) {
  // With no results there is nothing to redo in part, so stale is ignored and the whole analysis
  // runs.
  if (!c.analysis) {
    // The inputs are stored before the analysis is tried: an area typed while es is still unknown
    // stays, and typing es later completes the curve.
    c.inputs = inputs;
    c.sources = sources;
    const std::string failure = Reanalyze(c);
    if (!failure.empty()) throw Error(failure);
    return;
  }
  // Throws for a missing es or area before the results are touched.
  const CurveSettings settings = SettingsFor(inputs, *c.measured);
  // Each level hands the existing analysis to a narrower function, except kPreparation, which
  // starts from the points as read. A failure leaves the old results standing only as long as
  // those functions throw before they alter the analysis, so keep that in mind when changing them.
  switch (stale) {
    case Stale::kNothing:
      break;
    case Stale::kBudget:
      RebudgetCurve(*c.analysis, settings);
      break;
    case Stale::kFit:
      RefitCurve(*c.analysis, settings);
      break;
    case Stale::kProfile:
      ReprofileCurve(*c.analysis, settings);
      break;
    case Stale::kPreparation:
      c.analysis = AnalyzeCurve(*c.measured, settings);
      break;
  }
  // Assigned last, so a throw above leaves the old inputs in place. For kNothing this is the only
  // effect.
  c.inputs = inputs;
  c.sources = sources;
}

// Whether the file's header names an area, used or not: the main window's S
// belongs to another device then.
bool StatesArea(const MeasuredFile& file) {
  if (file.facts.area_mm2) return true;
  const std::string_view unusable = reader_messages::AreaWithoutUnit("").text;
  for (const Note& note : file.notes) {
    if (note.text == unusable) return true;
  }
  return false;
}

std::string Table(const std::vector<SessionCurve>& curves, char separator) {
  std::string out = SummaryHeaderLine(separator);
  for (const SessionCurve& c : curves) {
    // SummaryCurveOf throws for a curve without results, so those are skipped. With none analysed
    // the table is the header line alone.
    if (c.analysis) out += SummaryRowLine(SummaryCurveOf(c), separator);
  }
  return out;
}

}  // namespace

CurveDefaults DefaultsOf(const AnalysisSettings& options, std::string_view field_permittivity,
                         std::string_view field_area_mm2, NumberFormat format) {
  return {options, FieldNumber(field_permittivity, format), FieldNumber(field_area_mm2, format)};
}

CurveSettings SettingsOf(const SessionCurve& curve) {
  return SettingsFor(curve.inputs, *curve.measured);
}

std::vector<SessionCurve> LoadMeasured(const std::string& path, const CurveDefaults& defaults,
                                       const ColumnChoice& columns) {
  MeasuredFile file = ReadMeasuredFile(path, columns);
  const Picked permittivity =
      Pick(defaults.options.permittivity, file.facts.permittivity, defaults.field_permittivity);
  // An area the header states but the reader could not use withholds the main window's field. The
  // command line's option still applies, since Pick looks at it first.
  const Picked area = Pick(defaults.options.area_mm2, file.facts.area_mm2,
                           StatesArea(file) ? std::nullopt : defaults.field_area_mm2);
  // There is no main window field for T, so without option or file value its source is kNone.
  const Picked temperature = Pick(defaults.options.temperature_k, file.facts.temperature_k);
  // from_v and to_v are left empty here, which means the automatic range.
  CurveInputs inputs;
  inputs.permittivity = permittivity.value;
  inputs.area_mm2 = area.value;
  inputs.temperature_k = temperature.value;
  inputs.bias = defaults.options.bias;
  inputs.doping_type = defaults.options.doping_type;
  inputs.profile_window = defaults.options.profile_window;
  inputs.area_sigma = defaults.options.area_sigma;
  inputs.eps_sigma = defaults.options.eps_sigma;
  const AnalysisSettings& given = defaults.options;
  // The has_value flag records whether the frequency is the option's, which FirstOf's result no
  // longer shows.
  inputs.impedance = {given.model, FirstOf({given.frequency_hz, file.facts.frequency_hz}),
                      given.frequency_hz.has_value(), given.rs_ohm, given.rs_automatic};
  const CurveSources sources{permittivity.source, area.source, temperature.source};
  std::vector<SessionCurve> curves;
  curves.reserve(file.curves.size());
  for (MeasuredCurve& measured : file.curves) {
    SessionCurve c;
    c.file = path;
    // The sweep number, like the temperature further down, must be read before measured is moved
    // from.
    c.sweep = measured.sweep;
    c.kind = file.kind;
    c.facts = file.facts;
    c.notes = file.notes;
    c.inputs = inputs;
    c.sources = sources;
    // A sweep of a file measured at several temperatures has its own.
    if (!defaults.options.temperature_k && measured.temperature_k) {
      // This replaces the file's general T: with 303 K in the facts and 213 K for the sweep, the
      // curve gets 213. A T given as an option holds for every sweep instead.
      c.inputs.temperature_k = measured.temperature_k;
      c.sources.temperature = ValueSource::kFile;
    }
    // Copies of the curve share these points through the pointer, so copying one for undo does not
    // duplicate them.
    c.measured = std::make_shared<const MeasuredCurve>(std::move(measured));
    // The returned message is not needed: a failure is already in c.error and the curve is listed
    // all the same.
    Reanalyze(c);
    curves.push_back(std::move(c));
  }
  return curves;
}

void AnalysisSession::Add(std::vector<SessionCurve> curves) {
  for (auto& c : curves) {
    // Any id the curve came with is overwritten, so a removed curve has to come back through
    // Insert to keep its own. The counters are not reset by Remove or Clear, so an old id cannot
    // point to a newer curve.
    c.id = next_id_++;
    c.colour = next_colour_++;
    curves_.push_back(std::move(c));
  }
}

void AnalysisSession::SetPermittivity(std::size_t index, double permittivity) {
  SessionCurve& c = curves_.at(index);
  // Refused before Update is reached, because Update stores the inputs of a curve without results
  // even when the analysis fails.
  RequirePositive(permittivity, texts::kBadPermittivity);
  CurveInputs inputs = c.inputs;
  inputs.permittivity = permittivity;
  CurveSources sources = c.sources;
  sources.permittivity = ValueSource::kTyped;
  Update(c, inputs, sources, Stale::kProfile);
}

void AnalysisSession::SetArea(std::size_t index, double area_mm2) {
  SessionCurve& c = curves_.at(index);
  RequirePositive(area_mm2, texts::kBadArea);
  CurveInputs inputs = c.inputs;
  inputs.area_mm2 = area_mm2;
  CurveSources sources = c.sources;
  sources.area = ValueSource::kTyped;
  // A curve per unit area is analysed without its area: only the plots use it.
  Update(c, inputs, sources, c.measured->per_area ? Stale::kNothing : Stale::kPreparation);
}

void AnalysisSession::SetTemperature(std::size_t index, std::optional<double> temperature_k) {
  SessionCurve& c = curves_.at(index);
  if (temperature_k) RequirePositive(*temperature_k, texts::kBadTemperature);
  CurveInputs inputs = c.inputs;
  inputs.temperature_k = temperature_k;
  CurveSources sources = c.sources;
  // A cleared T has no origin, so its source goes back to kNone rather than kTyped.
  sources.temperature = temperature_k ? ValueSource::kTyped : ValueSource::kNone;
  Update(c, inputs, sources, Stale::kFit);
}

void AnalysisSession::SetRange(std::size_t index, std::optional<double> from_v,
                               std::optional<double> to_v) {
  SessionCurve& c = curves_.at(index);
  // Only NaN is refused, and before the ends are compared, since a comparison with NaN would say
  // nothing about their order.
  if ((from_v && std::isnan(*from_v)) || (to_v && std::isnan(*to_v))) {
    throw Error(std::string(Translate(texts::kBadRange)));
  }
  // Ends given as 0.4 and 0 become 0 to 0.4. With one end open there is nothing to swap.
  if (from_v && to_v && *from_v > *to_v) std::swap(from_v, to_v);
  CurveInputs inputs = c.inputs;
  inputs.from_v = from_v;
  inputs.to_v = to_v;
  // The series-resistance guard judges the points of the range.
  const bool corrected = inputs.impedance.rs_ohm || inputs.impedance.rs_automatic;
  Update(c, inputs, c.sources, corrected ? Stale::kPreparation : Stale::kFit);
}

void AnalysisSession::SetAreaSigma(std::size_t index, std::optional<double> fraction) {
  SessionCurve& c = curves_.at(index);
  RequireRelativeSigma(fraction, texts::kBadAreaSigma);
  CurveInputs inputs = c.inputs;
  inputs.area_sigma = fraction;
  Update(c, inputs, c.sources, Stale::kBudget);
}

void AnalysisSession::SetPermittivitySigma(std::size_t index, std::optional<double> fraction) {
  SessionCurve& c = curves_.at(index);
  RequireRelativeSigma(fraction, texts::kBadEpsSigma);
  CurveInputs inputs = c.inputs;
  inputs.eps_sigma = fraction;
  Update(c, inputs, c.sources, Stale::kBudget);
}

void AnalysisSession::DragRange(std::size_t index, double from_v, double to_v) {
  const SessionCurve& c = curves_.at(index);
  const std::vector<double> none;
  // Both choices are const lvalues of the same type, so read refers to the existing vector and the
  // points are not copied.
  const std::vector<double>& read = c.measured ? c.measured->voltage : none;
  const auto nearest = [&read](double v) {
    // NaN is passed on for SetRange to refuse; in the loop it would lose every comparison and
    // quietly pick the first point. Without points the voltage stays as dragged.
    if (read.empty() || std::isnan(v)) return v;
    double best = read.front();
    for (double x : read) {
      // Every point is looked at, so the sweep may run in either direction. For 0.061 over 0,
      // 0.05, 0.1 the distances are 0.061, 0.011 and 0.039, giving 0.05. On a tie the earlier
      // point stays.
      if (std::fabs(x - v) < std::fabs(best - v)) best = x;
    }
    return best;
  };
  // A drag from right to left needs no care here, as SetRange puts the ends in order.
  SetRange(index, nearest(from_v), nearest(to_v));
}

void AnalysisSession::SetBias(std::size_t index, std::optional<BiasConvention> bias) {
  SessionCurve& c = curves_.at(index);
  CurveInputs inputs = c.inputs;
  inputs.bias = bias;
  Update(c, inputs, c.sources, Stale::kFit);
}

void AnalysisSession::SetDopingType(std::size_t index, std::optional<DopingType> type) {
  SessionCurve& c = curves_.at(index);
  CurveInputs inputs = c.inputs;
  inputs.doping_type = type;
  // No number depends on the type, so existing results stay; the summary takes it from the inputs.
  // A curve without results is still analysed in full by Update.
  Update(c, inputs, c.sources, Stale::kNothing);
}

void AnalysisSession::SetProfileWindow(std::size_t index, std::size_t window) {
  SessionCurve& c = curves_.at(index);
  if (!ValidProfileWindow(window)) throw Error(std::string(Translate(texts::kBadProfileWindow)));
  CurveInputs inputs = c.inputs;
  inputs.profile_window = window;
  // The automatic range follows N(W), so the fit is redone after the profile.
  Update(c, inputs, c.sources, Stale::kProfile);
}

void AnalysisSession::SetModel(std::size_t index, std::optional<CapacitanceModel> model) {
  SessionCurve& c = curves_.at(index);
  CurveInputs inputs = c.inputs;
  inputs.impedance.model = model;
  // The model changes the capacitances themselves, so all that is built on them has to be redone
  // from the points as read.
  Update(c, inputs, c.sources, Stale::kPreparation);
}

void AnalysisSession::SetSeriesResistance(std::size_t index, std::optional<double> rs_ohm) {
  SessionCurve& c = curves_.at(index);
  // Zero is allowed here, unlike in RequirePositive.
  if (rs_ohm && !(std::isfinite(*rs_ohm) && *rs_ohm >= 0)) {
    throw Error(std::string(Translate(texts::kBadSeriesResistance)));
  }
  CurveInputs inputs = c.inputs;
  inputs.impedance.rs_ohm = rs_ohm;
  // A typed or cleared Rs ends the automatic estimate; EstimateSeriesResistance does the reverse
  // by clearing rs_ohm, so the two are not both set.
  inputs.impedance.rs_automatic = false;
  Update(c, inputs, c.sources, Stale::kPreparation);
}

void AnalysisSession::EstimateSeriesResistance(std::size_t index) {
  SessionCurve& c = curves_.at(index);
  CurveInputs inputs = c.inputs;
  inputs.impedance.rs_ohm.reset();
  inputs.impedance.rs_automatic = true;
  Update(c, inputs, c.sources, Stale::kPreparation);
}

void AnalysisSession::EnterSeriesResistance(std::size_t index, std::string_view text) {
  // Compared before any parsing, since the word is not a number and OptionalNumber would throw on
  // it. Spaces around it do not matter.
  if (Trimmed(text) == kAutomaticSeriesResistance) {
    EstimateSeriesResistance(index);
    return;
  }
  SetSeriesResistance(index, OptionalNumber(text, field_format_));
}

void AnalysisSession::EnterProfileWindow(std::size_t index, std::string_view text) {
  const double window = TextToFloat(text, field_format_);
  // Beyond a million points no curve has use for it; the bound keeps the cast defined.
  if (!(window >= 0 && window <= 1e6 && std::floor(window) == window)) {
    // NaN, negatives, fractions such as 5.5 and values above the bound end here. A whole number
    // such as 4 passes and is left to SetProfileWindow to refuse.
    throw Error(std::string(Translate(texts::kBadProfileWindow)));
  }
  SetProfileWindow(index, static_cast<std::size_t>(window));
}

void AnalysisSession::EnterPermittivity(std::size_t index, std::string_view text) {
  SetPermittivity(index, TextToFloat(text, field_format_));
}

void AnalysisSession::EnterArea(std::size_t index, std::string_view text) {
  SetArea(index, TextToFloat(text, field_format_));
}

void AnalysisSession::EnterTemperature(std::size_t index, std::string_view text) {
  SetTemperature(index, OptionalNumber(text, field_format_));
}

void AnalysisSession::EnterRange(std::size_t index, std::string_view from, std::string_view to) {
  // Both ends are parsed before SetRange runs, so a bad second text changes nothing. Parsing this
  // one in its own statement fixes which error is shown when both are bad, as the order of
  // evaluation of function arguments is unspecified.
  const std::optional<double> from_v = OptionalNumber(from, field_format_);
  SetRange(index, from_v, OptionalNumber(to, field_format_));
}

void AnalysisSession::EnterAreaSigma(std::size_t index, std::string_view text) {
  SetAreaSigma(index, OptionalNumber(text, field_format_));
}

void AnalysisSession::EnterPermittivitySigma(std::size_t index, std::string_view text) {
  SetPermittivitySigma(index, OptionalNumber(text, field_format_));
}

void AnalysisSession::Remove(std::size_t index) {
  // Checked by hand because erase with an iterator at or past the end is undefined behaviour.
  if (index >= curves_.size()) throw std::out_of_range("AnalysisSession::Remove");
  curves_.erase(curves_.begin() + static_cast<std::ptrdiff_t>(index));
}

void AnalysisSession::Clear() { curves_.clear(); }

void AnalysisSession::Put(SessionCurve curve) {
  // The curve is found by id, not position, since indices shift when others are removed. One that
  // is no longer listed is dropped silently.
  if (const auto index = IndexOf(curve.id)) curves_[*index] = std::move(curve);
}

SessionCurve AnalysisSession::SettingsOnly(const SessionCurve& c) {
  // The values are given by position and must follow the order of SessionCurve's fields; a field
  // added there needs its place here. The nullopt stands for the analysis.
  return {c.id,     c.file,     c.sweep,       c.kind,  c.facts,  c.notes,
          c.inputs, c.sources,  c.measured,    std::nullopt, c.error, c.colour};
}

void AnalysisSession::PutReanalyzed(SessionCurve curve) {
  // The analysis dereferences measured, so a curve without points is put back as it is. A failure
  // is not thrown: it returns as the curve's error.
  if (curve.measured) Reanalyze(curve);
  Put(std::move(curve));
}

void AnalysisSession::Insert(std::size_t index, SessionCurve curve) {
  // An index past the end is brought back to it: 5 in a list of 2 becomes 2. The curve keeps its
  // id, so the caller must not insert one that is still listed.
  const std::size_t at = std::min(index, curves_.size());
  curves_.insert(curves_.begin() + static_cast<std::ptrdiff_t>(at), std::move(curve));
}

std::optional<std::size_t> AnalysisSession::IndexOf(int id) const {
  // A plain search, because Insert can leave the ids out of ascending order.
  for (std::size_t i = 0; i < curves_.size(); ++i) {
    if (curves_[i].id == id) return i;
  }
  return std::nullopt;
}

std::string AnalysisSession::SummaryTsv() const { return Table(curves_, kTsvSeparator); }
std::string AnalysisSession::SummaryCsv() const { return Table(curves_, kCsvSeparator); }

SummaryCurve SummaryCurveOf(const SessionCurve& curve) {
  // The stored error is used, so this message names the file and the sweep, unlike the ones the
  // setters throw.
  if (!curve.analysis) throw Error(curve.error);
  return {curve.file,
          curve.sweep,
          curve.inputs.temperature_k,
          curve.analysis->impedance.frequency_hz,
          curve.inputs.doping_type,
          *curve.analysis};
}

}  // namespace tomvela::analysis
