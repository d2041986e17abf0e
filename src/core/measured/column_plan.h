// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which columns of a table are read, and how their numbers become volts and
// farads: from a header line, or by position when the data has no header.
//
//   header {"Voltage", "Capacitance [pF]", "D"}, choice {}
//     -> plan {voltage 0, capacitance 1 (x1e-12), dissipation 2}
//   header {"Vanode", "Cp", "G", "Cs"}, choice {}
//     -> plan {0, 1, form kCpG, partner 2}, notes {"Cp を使用 (Cs もあります)"}
//   header {"V", "Cs [nF]", "Rs [kOhm]"} -> plan {0, 1 (x1e-9), kCsRs, partner 2 (x1e3)}
//   header {"V", "Z", "Theta", "Freq [kHz]"}
//     -> plan {0, 1, kZTheta, partner 2, angle unit none, frequency 3 (x1e3)}
//   header {"V", "Zre", "-Zim"} -> plan {0, 1, kZReIm, partner 2 (x-1)}
//   header {"V", "C", "Temp [°C]"} -> plan {0, 1, temperature 2 (+273.15)}
//   header {"V", "C", "Temp"}      -> plan {0, 1}, notes {"温度の列 Temp は単位がないため…"}
//   header {"Vanode", "Cp", "Cs"}, choice {capacitance "cs"} -> plan {0, 2}
//   header {"Frequency [Hz]", "C [nF]", "Rp [Ohm]"}
//     -> plan {frequency_sweep, frequency 0, capacitance 1 (x1e-9), kCpRp, partner 2}
//   header {"Voltage", "G"}          -> failure kNoCapacitance
//   header {"Sample", "SAMPLE"}      -> failure kNotAHeader
//   header {"V", "C"}, choice {capacitance "Cx"} -> failure kNamedCapacitanceMissing
//
// Units: ColumnChoice::capacitance_unit, when given, wins over the header's
// (a note says so when they differ); else the header's; else farads. A unit
// that is not understood throws Error naming the file (reader_messages.h).
//
// The pair: a Cp (or C) column takes G, else Rp, else D beside it; a Cs
// column Rs, else D; a C column beside Rs and no G or Rp is a Cs. Without a
// capacitance column, |Z| with θ or Z′ with Z″ is read. G, Rp and Rs pair
// only with an absolute capacitance found by its name (a per-area or
// user-named column of another name pairs with D alone). Units: Ω, S and Hz
// with their prefixes; θ in degrees or radians as the header says, else
// decided from the values when the file is read (phase_angle.h). A
// temperature column is read only with its unit, K or °C; without one, or
// with another, a note says it was not used.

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
  // A frequency column and no voltage column: a C-f sweep. The frequency
  // column is then also the column whose number makes a line a data row.
  bool frequency_sweep = false;
  std::size_t voltage = 0;  // the frequency column in a frequency sweep
  std::size_t capacitance = 1;  // |Z| or Z′ for kZTheta and kZReIm
  std::optional<std::size_t> dissipation;
  ImpedanceForm form = ImpedanceForm::kCp;
  std::optional<std::size_t> partner;  // G, Rp, Rs, θ or Z″
  double partner_factor = 1;           // to S, Ω or (θ given in radians or degrees) rad
  std::optional<std::size_t> frequency;
  double frequency_factor = 1;  // to Hz
  std::optional<std::size_t> temperature;
  TemperatureScale temperature_scale;  // to K
  std::string temperature_name;
  bool angle_unit_known = true;  // false: θ without a unit, decided from the values
  double voltage_factor = 1;
  CapacitanceScale capacitance_scale;  // for |Z| and Z′: {ohms per unit, absolute}
  std::string voltage_name;
  std::string capacitance_name;
  std::string partner_name;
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
