// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/measured/column_plan.h"

#include <numbers>

#include "core/errors/errors.h"
#include "core/measured/reader_messages.h"

namespace tomvela::analysis {
namespace {

// Gives the first column, from the left, that NamesColumn accepts. An empty result means the
// user's name is not in this header; PlanColumns then reports it rather than falling back to a
// column found by role.
std::optional<std::size_t> FindNamed(const std::vector<HeaderColumn>& header,
                                     std::string_view named) {
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (NamesColumn(header[i], named)) return i;
  }
  return std::nullopt;
}

// The lowest rank wins, and the strict comparison keeps the leftmost column on a tie: ranks 2, 1,
// 1 in columns 0, 1, 2 give column 1.
std::optional<std::size_t> FindRole(const std::vector<HeaderColumn>& header, ColumnRole role) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (header[i].role != role) continue;
    if (!best || header[i].rank < header[*best].rank) best = i;
  }
  return best;
}

// Call only with a non-empty capacitance_unit. Both callers test that first, since a unit that
// does not parse ends the reading with an Error.
CapacitanceScale OptionScale(const ColumnChoice& choice, std::string_view file_name) {
  const auto scale = ParseCapacitanceUnit(choice.capacitance_unit);
  if (!scale) {
    throw Error(reader_messages::UnknownCapacitanceUnit(file_name, choice.capacitance_unit));
  }
  return *scale;
}

// Must run before PlanCapacitancePair, which reads the per_area flag set here. With neither an
// option nor a header unit, the plan keeps its default scale.
void PlanCapacitanceUnit(const HeaderColumn& column, const ColumnChoice& choice,
                         std::string_view file_name, ColumnPlan& plan) {
  const bool has_option = !choice.capacitance_unit.empty();
  const std::optional<CapacitanceScale> header_scale =
      column.unit.empty() ? std::optional<CapacitanceScale>() : ParseCapacitanceUnit(column.unit);
  // An unreadable header unit is an error only when it would be needed; an option replaces it, so
  // the file can still be read.
  if (!column.unit.empty() && !header_scale && !has_option) {
    throw Error(reader_messages::UnknownCapacitanceUnit(file_name, column.unit));
  }
  if (!has_option) {
    if (header_scale) plan.capacitance_scale = *header_scale;
    return;
  }
  plan.capacitance_scale = OptionScale(choice, file_name);
  // Compares the parsed scales, not the spellings, so two ways of writing one unit give no note. A
  // header unit that did not parse counts as different, and testing it first keeps the dereference
  // valid.
  const bool differs = !header_scale || header_scale->factor != plan.capacitance_scale.factor ||
                       header_scale->per_area != plan.capacitance_scale.per_area;
  if (column.unit.empty()) {
    plan.notes.push_back(reader_messages::UnitFromOption(choice.capacitance_unit));
  } else if (differs) {
    plan.notes.push_back(
        reader_messages::UnitOptionOverHeader(choice.capacitance_unit, column.unit));
  }
}

// The caller skips this when the user named the column, as the choice was then deliberate.
void NoteOtherCapacitances(const std::vector<HeaderColumn>& header, std::size_t used,
                           ColumnPlan& plan) {
  std::vector<std::string> others;
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (i != used && header[i].role == ColumnRole::kCapacitance) others.push_back(header[i].text);
  }
  if (!others.empty()) {
    plan.notes.push_back(reader_messages::UsedOneOfSeveral(header[used].text, others));
  }
}

// A unit's factor by its parser; an empty unit is the base unit (factor 1),
// a unit not understood throws.
template <typename Parse>
double ColumnFactor(const HeaderColumn& column, Parse parse, std::string_view file_name) {
  if (column.unit.empty()) return 1;
  const std::optional<double> factor = parse(column.unit);
  if (!factor) throw Error(reader_messages::UnknownColumnUnit(file_name, column.text, column.unit));
  return *factor;
}

double VoltageFactor(const HeaderColumn& column, std::string_view file_name) {
  if (column.unit.empty()) return 1;
  const auto factor = ParseVoltageUnit(column.unit);
  if (!factor) throw Error(reader_messages::UnknownVoltageUnit(file_name, column.unit));
  return *factor;
}

// Fills every partner field from the column at `at`. The column's role picks the unit parser, so
// `form` has to suit that role; the last branch takes Rp, Rs and Z″, all in ohms.
void UsePartner(const std::vector<HeaderColumn>& header, std::size_t at, ImpedanceForm form,
                std::string_view file_name, ColumnPlan& plan) {
  const HeaderColumn& column = header[at];
  plan.form = form;
  plan.partner = at;
  plan.partner_name = column.text;
  if (column.role == ColumnRole::kConductance) {
    plan.partner_factor = ColumnFactor(column, ParseConductanceUnit, file_name);
  } else if (column.role == ColumnRole::kPhase) {
    const std::optional<AngleUnit> unit = ParseAngleUnit(column.unit);
    if (!column.unit.empty() && !unit) {
      throw Error(reader_messages::UnknownColumnUnit(file_name, column.text, column.unit));
    }
    // Without a unit the factor stays 1, so rows keep the angles as written until the whole file
    // has been read and ReadPhaseInRadians can look at them. With degrees, 90 is stored as about
    // 1.571.
    plan.angle_unit_known = unit.has_value();
    if (unit == AngleUnit::kDegrees) plan.partner_factor = std::numbers::pi / 180;
  } else {
    plan.partner_factor = ColumnFactor(column, ParseResistanceUnit, file_name);
    // A column headed as -Z″ holds the opposite sign. With "-Zim [kOhm]" the factor becomes -1000,
    // so a field of 2 is stored as -2000 ohms.
    if (column.negated) plan.partner_factor = -plan.partner_factor;
  }
}

// The loss beside a capacitance column (see the header for the order).
void PlanCapacitancePair(const std::vector<HeaderColumn>& header, std::size_t capacitance,
                         std::string_view file_name, ColumnPlan& plan) {
  const HeaderColumn& c = header[capacitance];
  // The role is tested because a column the user named may have any role. The scale must already
  // be final here, or a per-area column would be paired with an absolute G, Rp or Rs.
  const bool by_name = c.role == ColumnRole::kCapacitance && !plan.capacitance_scale.per_area;
  const auto g = FindRole(header, ColumnRole::kConductance);
  const auto rp = FindRole(header, ColumnRole::kParallelResistance);
  const auto rs = FindRole(header, ColumnRole::kSeriesResistance);
  const auto d = FindRole(header, ColumnRole::kDissipation);
  // A column marked series or parallel keeps that meaning; only a plain C is decided by its
  // neighbours. {"V", "C", "Rs"} gives kCsRs, but with a G added it becomes parallel and gives
  // kCpG.
  const bool series = c.role == ColumnRole::kCapacitance &&
                      (c.rank == kSeriesRank || (c.rank != kParallelRank && rs && !g && !rp));
  // These returns come before the dissipation is set, so {"V", "Cp", "G", "D"} gives kCpG and D is
  // not read.
  if (by_name && !series && g) return UsePartner(header, *g, ImpedanceForm::kCpG, file_name, plan);
  if (by_name && !series && rp) {
    return UsePartner(header, *rp, ImpedanceForm::kCpRp, file_name, plan);
  }
  if (by_name && series && rs)
    return UsePartner(header, *rs, ImpedanceForm::kCsRs, file_name, plan);
  // Reached when no resistance or conductance fits, for example a Cs with only a G beside it,
  // which stays kCs.
  plan.form = series ? ImpedanceForm::kCs : ImpedanceForm::kCp;
  if (d) {
    plan.dissipation = d;
    plan.form = series ? ImpedanceForm::kCsD : ImpedanceForm::kCpD;
  }
}

// |Z| with θ, else Z′ with Z″; false when the header has neither pair.
bool PlanImpedancePair(const std::vector<HeaderColumn>& header, std::string_view file_name,
                       ColumnPlan* plan) {
  const auto magnitude = FindRole(header, ColumnRole::kImpedanceMagnitude);
  const auto phase = FindRole(header, ColumnRole::kPhase);
  const auto real = FindRole(header, ColumnRole::kResistance);
  const auto imaginary = FindRole(header, ColumnRole::kReactance);
  const bool polar = magnitude && phase;
  // With both pairs complete, the polar one is taken.
  if (!polar && !(real && imaginary)) return false;
  // A null plan only asks whether a pair exists. It returns before any unit is parsed, so
  // PlanColumns can probe a line without an Error being thrown.
  if (!plan) return true;
  const std::size_t first = polar ? *magnitude : *real;
  // The impedance travels in the capacitance fields of the plan; the form tells TakeDataRow to
  // store it as impedance and to accept values of zero or below. The user's capacitance unit plays
  // no part here.
  plan->capacitance = first;
  plan->capacitance_name = header[first].text;
  plan->capacitance_scale = {ColumnFactor(header[first], ParseResistanceUnit, file_name), false};
  UsePartner(header, polar ? *phase : *imaginary,
             polar ? ImpedanceForm::kZTheta : ImpedanceForm::kZReIm, file_name, *plan);
  return true;
}

// In a C-f sweep this picks the same column as plan.voltage, and that is how TakeDataRow gets the
// hertz of each point.
void PlanFrequency(const std::vector<HeaderColumn>& header, std::string_view file_name,
                   ColumnPlan& plan) {
  const auto frequency = FindRole(header, ColumnRole::kFrequency);
  if (!frequency) return;
  plan.frequency = frequency;
  plan.frequency_factor = ColumnFactor(header[*frequency], ParseFrequencyUnit, file_name);
}

void PlanTemperature(const std::vector<HeaderColumn>& header, ColumnPlan& plan) {
  const auto temperature = FindRole(header, ColumnRole::kTemperature);
  if (!temperature) return;
  const HeaderColumn& column = header[*temperature];
  const auto scale = ParseTemperatureUnit(column.unit);
  // Unlike the other units this one does not throw, since the curve can be read without a
  // temperature. Returning before plan.temperature is set keeps unscaled numbers from being taken
  // as kelvin.
  if (!scale) {
    plan.notes.push_back(reader_messages::TemperatureColumnWithoutUnit(column.text));
    return;
  }
  plan.temperature = temperature;
  plan.temperature_scale = *scale;
  plan.temperature_name = column.text;
}

// The voltage column, or in a C-f sweep (no voltage column) the frequency
// column, which then decides what a data row is.
void PlanSweepColumn(const std::vector<HeaderColumn>& header, std::optional<std::size_t> voltage,
                     std::optional<std::size_t> frequency, std::string_view file_name,
                     ColumnPlan& plan) {
  if (voltage) {
    plan.voltage = *voltage;
    plan.voltage_name = header[*voltage].text;
    plan.voltage_factor = VoltageFactor(header[*voltage], file_name);
    return;
  }
  // The caller guarantees a frequency column when there is no voltage. The voltage factor stays 1
  // because TakeDataRow uses this column's number only to recognise a row and stores 0 V.
  plan.frequency_sweep = true;
  plan.voltage = *frequency;
}

std::vector<std::string> Texts(const std::vector<HeaderColumn>& header) {
  std::vector<std::string> texts;
  for (const HeaderColumn& column : header) texts.push_back(column.text);
  return texts;
}

}  // namespace

// Missing columns come back as a failure, so that TryHeader can pass over a line that is no header
// and go on; a unit that cannot be read throws at once. The failure is kept for the caller to turn
// into a message.
PlanResult PlanColumns(const std::vector<HeaderColumn>& header, const ColumnChoice& choice,
                       std::string_view file_name) {
  const bool named_voltage = !choice.voltage.empty();
  const bool named_capacitance = !choice.capacitance.empty();
  const auto voltage =
      named_voltage ? FindNamed(header, choice.voltage) : FindRole(header, ColumnRole::kVoltage);
  const auto capacitance = named_capacitance ? FindNamed(header, choice.capacitance)
                                             : FindRole(header, ColumnRole::kCapacitance);
  // Naming a capacitance rules out the impedance pair, so a misspelt name is reported instead of Z
  // being read in its place.
  const bool impedance = !named_capacitance && PlanImpedancePair(header, file_name, nullptr);
  // The roles are searched again because a named column may be missing from a real header. With
  // "Vx" and "Cx" chosen, {"V", "C"} must fail as kNamedVoltageMissing; as kNotAHeader,
  // StartWithoutHeader would not report the header's own failure.
  if (!voltage && !capacitance && !impedance && !FindRole(header, ColumnRole::kVoltage) &&
      !FindRole(header, ColumnRole::kCapacitance)) {
    return {std::nullopt, PlanFailure::kNotAHeader};
  }
  const auto frequency = FindRole(header, ColumnRole::kFrequency);
  // A voltage the user named but the header lacks is never replaced by a frequency sweep.
  const bool frequency_sweep =
      !voltage && !named_voltage && frequency && (capacitance || impedance);
  if (!voltage && !frequency_sweep) {
    return {std::nullopt,
            named_voltage ? PlanFailure::kNamedVoltageMissing : PlanFailure::kNoVoltage};
  }
  // A capacitance column is preferred, so an impedance pair beside it is left unread.
  if (!capacitance && impedance) {
    ColumnPlan plan;
    PlanSweepColumn(header, voltage, frequency, file_name, plan);
    PlanImpedancePair(header, file_name, &plan);
    PlanFrequency(header, file_name, plan);
    PlanTemperature(header, plan);
    return {std::move(plan), PlanFailure::kNone};
  }
  if (!capacitance) {
    return {std::nullopt, named_capacitance ? PlanFailure::kNamedCapacitanceMissing
                                            : PlanFailure::kNoCapacitance};
  }

  ColumnPlan plan;
  PlanSweepColumn(header, voltage, frequency, file_name, plan);
  plan.capacitance = *capacitance;
  plan.capacitance_name = header[*capacitance].text;
  PlanCapacitanceUnit(header[*capacitance], choice, file_name, plan);
  PlanCapacitancePair(header, *capacitance, file_name, plan);
  PlanFrequency(header, file_name, plan);
  PlanTemperature(header, plan);
  if (!named_capacitance) NoteOtherCapacitances(header, *capacitance, plan);
  return {std::move(plan), PlanFailure::kNone};
}

// Names cannot be matched without a header, so a named column is an error here. Otherwise the
// positions are ColumnPlan's defaults, 0 and 1, and a note tells the user so.
ColumnPlan PlanWithoutHeader(const ColumnChoice& choice, std::string_view file_name) {
  if (!choice.voltage.empty()) {
    throw Error(reader_messages::NamedColumnMissing(file_name, choice.voltage, {}));
  }
  if (!choice.capacitance.empty()) {
    throw Error(reader_messages::NamedColumnMissing(file_name, choice.capacitance, {}));
  }
  ColumnPlan plan;
  plan.voltage_name = reader_messages::kFirstColumn;
  plan.capacitance_name = reader_messages::kSecondColumn;
  plan.notes.push_back(reader_messages::NoHeader());
  if (!choice.capacitance_unit.empty()) {
    plan.capacitance_scale = OptionScale(choice, file_name);
    plan.notes.push_back(reader_messages::UnitFromOption(choice.capacitance_unit));
  }
  return plan;
}

std::string PlanFailureMessage(PlanFailure failure, const std::vector<HeaderColumn>& header,
                               const ColumnChoice& choice, std::string_view file_name) {
  const std::vector<std::string> columns = Texts(header);
  switch (failure) {
    case PlanFailure::kNoVoltage:
      return reader_messages::NoVoltageColumn(file_name, columns);
    case PlanFailure::kNamedVoltageMissing:
      return reader_messages::NamedColumnMissing(file_name, choice.voltage, columns);
    case PlanFailure::kNamedCapacitanceMissing:
      return reader_messages::NamedColumnMissing(file_name, choice.capacitance, columns);
    // The first two have no message of their own and callers keep them out; they share the last
    // return with kNoCapacitance so that every path returns a text.
    case PlanFailure::kNone:
    case PlanFailure::kNotAHeader:
    case PlanFailure::kNoCapacitance:
      break;
  }
  return reader_messages::NoCapacitanceColumn(file_name, columns);
}

}  // namespace tomvela::analysis
