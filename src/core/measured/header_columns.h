// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The columns a header line names: each field split into a name and a unit,
// and the name's role found case-insensitively (blanks, "_", "-" and "."
// ignored).
//
//   ReadHeaderColumn("Capacitance [pF]") -> {name "Capacitance", unit "pF", kCapacitance}
//   ReadHeaderColumn("Vanode")           -> {name "Vanode", unit "", kVoltage}
//   ReadHeaderColumn("Ewe/V")            -> {name "Ewe", unit "V", kVoltage}
//   ReadHeaderColumn("C/nF/cm2")         -> {name "C", unit "nF/cm2", kCapacitance}
//   ReadHeaderColumn("tan δ")            -> {kDissipation}
//   ReadHeaderColumn("Rp [Ohm]")         -> {name "Rp", unit "Ohm", kParallelResistance}
//   ReadHeaderColumn("Freq/kHz")         -> {name "Freq", unit "kHz", kFrequency}
//   ReadHeaderColumn("Temp [°C]")        -> {name "Temp", unit "°C", kTemperature}
//   ReadHeaderColumn("T/K")              -> {kTemperature}   ReadHeaderColumn("t [s]") -> {kOther}
//   ReadHeaderColumn("-Z'' [Ohm]")       -> {name "-Z''", kReactance, negated}
//
// When several columns hold a capacitance, the lowest rank is used: Cp (the
// instruments' default model, rank 0), then C, Capacitance and Cap (rank 1,
// taken as parallel unless a series resistance stands beside them), then Cs
// (rank 2, series). The impedance roles are what an LCR meter or an
// impedance analyser writes beside or instead of a capacitance: G, Rp, Rs,
// |Z| and θ, Z′ (R, Re(Z), Zre) and Z″ (X, Im(Z), Zim), and the test
// signal's frequency; and the sample's temperature.

#include <string>
#include <string_view>

namespace tomvela::analysis {

enum class ColumnRole {
  kOther,
  kVoltage,
  kCapacitance,
  kDissipation,
  kConductance,         // G
  kParallelResistance,  // Rp
  kSeriesResistance,    // Rs
  kImpedanceMagnitude,  // |Z|
  kPhase,               // θ of Z
  kResistance,          // Z′ = Re(Z)
  kReactance,           // Z″ = Im(Z)
  kFrequency,           // the test signal's f
  kTemperature,         // the sample's T; a bare "T" only with a unit of temperature
};

// A capacitance column's rank says which model it holds.
inline constexpr int kParallelRank = 0;
inline constexpr int kSeriesRank = 2;

struct HeaderColumn {
  std::string text;  // the whole field, as the user sees it
  std::string name;  // without its unit
  std::string unit;  // "" when the header gives none
  ColumnRole role = ColumnRole::kOther;
  int rank = 0;          // among capacitance columns: lower is preferred
  bool negated = false;  // the name starts with "-" ("-Z''"): the column holds −Z″
};

HeaderColumn ReadHeaderColumn(std::string_view field);

// Whether a header field is the column a user named: its whole text or its
// name, case-insensitively.
//   NamesColumn("Cs [F]", "cs") -> true     NamesColumn("Cs [F]", "C") -> false
bool NamesColumn(const HeaderColumn& column, std::string_view named);

}  // namespace tomvela::analysis
