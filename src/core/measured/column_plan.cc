// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/measured/column_plan.h"

#include "core/measured/reader_messages.h"
#include "core/errors/errors.h"

namespace tomvela::analysis {
namespace {

std::optional<std::size_t> FindNamed(const std::vector<HeaderColumn>& header,
                                     std::string_view named) {
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (NamesColumn(header[i], named)) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> FindRole(const std::vector<HeaderColumn>& header, ColumnRole role) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (header[i].role != role) continue;
    if (!best || header[i].rank < header[*best].rank) best = i;
  }
  return best;
}

CapacitanceScale OptionScale(const ColumnChoice& choice, std::string_view file_name) {
  const auto scale = ParseCapacitanceUnit(choice.capacitance_unit);
  if (!scale) {
    throw Error(reader_messages::UnknownCapacitanceUnit(file_name, choice.capacitance_unit));
  }
  return *scale;
}

void PlanCapacitanceUnit(const HeaderColumn& column, const ColumnChoice& choice,
                         std::string_view file_name, ColumnPlan& plan) {
  const bool has_option = !choice.capacitance_unit.empty();
  const std::optional<CapacitanceScale> header_scale =
      column.unit.empty() ? std::optional<CapacitanceScale>() : ParseCapacitanceUnit(column.unit);
  if (!column.unit.empty() && !header_scale && !has_option) {
    throw Error(reader_messages::UnknownCapacitanceUnit(file_name, column.unit));
  }
  if (!has_option) {
    if (header_scale) plan.capacitance_scale = *header_scale;
    return;
  }
  plan.capacitance_scale = OptionScale(choice, file_name);
  const bool differs = !header_scale || header_scale->factor != plan.capacitance_scale.factor ||
                       header_scale->per_area != plan.capacitance_scale.per_area;
  if (column.unit.empty()) {
    plan.notes.push_back(reader_messages::UnitFromOption(choice.capacitance_unit));
  } else if (differs) {
    plan.notes.push_back(
        reader_messages::UnitOptionOverHeader(choice.capacitance_unit, column.unit));
  }
}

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

std::vector<std::string> Texts(const std::vector<HeaderColumn>& header) {
  std::vector<std::string> texts;
  for (const HeaderColumn& column : header) texts.push_back(column.text);
  return texts;
}

}  // namespace

PlanResult PlanColumns(const std::vector<HeaderColumn>& header, const ColumnChoice& choice,
                       std::string_view file_name) {
  const bool named_voltage = !choice.voltage.empty();
  const bool named_capacitance = !choice.capacitance.empty();
  const auto voltage =
      named_voltage ? FindNamed(header, choice.voltage) : FindRole(header, ColumnRole::kVoltage);
  const auto capacitance = named_capacitance ? FindNamed(header, choice.capacitance)
                                             : FindRole(header, ColumnRole::kCapacitance);
  if (!voltage && !capacitance && !FindRole(header, ColumnRole::kVoltage) &&
      !FindRole(header, ColumnRole::kCapacitance)) {
    return {std::nullopt, PlanFailure::kNotAHeader};
  }
  if (!voltage) {
    return {std::nullopt,
            named_voltage ? PlanFailure::kNamedVoltageMissing : PlanFailure::kNoVoltage};
  }
  if (!capacitance) {
    return {std::nullopt, named_capacitance ? PlanFailure::kNamedCapacitanceMissing
                                            : PlanFailure::kNoCapacitance};
  }

  ColumnPlan plan;
  plan.voltage = *voltage;
  plan.capacitance = *capacitance;
  plan.voltage_name = header[*voltage].text;
  plan.capacitance_name = header[*capacitance].text;
  if (const auto dissipation = FindRole(header, ColumnRole::kDissipation)) {
    plan.dissipation = dissipation;
  }
  if (!header[*voltage].unit.empty()) {
    const auto factor = ParseVoltageUnit(header[*voltage].unit);
    if (!factor) throw Error(reader_messages::UnknownVoltageUnit(file_name, header[*voltage].unit));
    plan.voltage_factor = *factor;
  }
  PlanCapacitanceUnit(header[*capacitance], choice, file_name, plan);
  if (!named_capacitance) NoteOtherCapacitances(header, *capacitance, plan);
  return {std::move(plan), PlanFailure::kNone};
}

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
    case PlanFailure::kNone:
    case PlanFailure::kNotAHeader:
    case PlanFailure::kNoCapacitance:
      break;
  }
  return reader_messages::NoCapacitanceColumn(file_name, columns);
}

}  // namespace tomvela::analysis
