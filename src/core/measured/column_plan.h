// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which columns of a table are read, and how their numbers become volts and
// farads: from a header line, or by position when the data has no header.
//
//   header {"Voltage", "Capacitance [pF]", "D"}, choice {}
//     -> plan {voltage 0, capacitance 1 (x1e-12), dissipation 2}
//   header {"Vanode", "Cp", "G", "Cs"}, choice {}
//     -> plan {0, 1}, notes {"Cp を使用 (Cs もあります)"}
//   header {"Vanode", "Cp", "Cs"}, choice {capacitance "cs"} -> plan {0, 2}
//   header {"Voltage", "G"}          -> failure kNoCapacitance
//   header {"Sample", "SAMPLE"}      -> failure kNotAHeader
//   header {"V", "C"}, choice {capacitance "Cx"} -> failure kNamedCapacitanceMissing
//
// Units: ColumnChoice::capacitance_unit, when given, wins over the header's
// (a note says so when they differ); else the header's; else farads. A unit
// that is not understood throws Error naming the file (reader_messages.h).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/measured/header_columns.h"
#include "core/measured/measured_data.h"
#include "core/measured/units.h"

namespace tomvela::analysis {

struct ColumnPlan {
  std::size_t voltage = 0;
  std::size_t capacitance = 1;
  std::optional<std::size_t> dissipation;
  double voltage_factor = 1;
  CapacitanceScale capacitance_scale;
  std::string voltage_name;
  std::string capacitance_name;
  std::vector<Note> notes;
};

enum class PlanFailure {
  kNone,
  kNotAHeader,  // names neither a voltage nor a capacitance
  kNoCapacitance,
  kNoVoltage,
  kNamedVoltageMissing,
  kNamedCapacitanceMissing,
};

struct PlanResult {
  std::optional<ColumnPlan> plan;
  PlanFailure failure = PlanFailure::kNone;
};

PlanResult PlanColumns(const std::vector<HeaderColumn>& header, const ColumnChoice& choice,
                       std::string_view file_name);

// Data without a header: the first column is the voltage, the second the
// capacitance.
ColumnPlan PlanWithoutHeader(const ColumnChoice& choice, std::string_view file_name);

// The user's message for a failure other than kNone and kNotAHeader.
std::string PlanFailureMessage(PlanFailure failure, const std::vector<HeaderColumn>& header,
                               const ColumnChoice& choice, std::string_view file_name);

}  // namespace tomvela::analysis
