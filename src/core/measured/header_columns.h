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
//   ReadHeaderColumn("Rp [Ohm]")         -> {name "Rp", unit "Ohm", kOther}
//
// When several columns hold a capacitance, the lowest rank is used: Cp (the
// instruments' default model), then C, Capacitance and Cap, then Cs.

#include <string>
#include <string_view>

namespace tomvela::analysis {

enum class ColumnRole { kOther, kVoltage, kCapacitance, kDissipation };

struct HeaderColumn {
  std::string text;  // the whole field, as the user sees it
  std::string name;  // without its unit
  std::string unit;  // "" when the header gives none
  ColumnRole role = ColumnRole::kOther;
  int rank = 0;  // among capacitance columns: lower is preferred
};

HeaderColumn ReadHeaderColumn(std::string_view field);

// Whether a header field is the column a user named: its whole text or its
// name, case-insensitively.
//   NamesColumn("Cs [F]", "cs") -> true     NamesColumn("Cs [F]", "C") -> false
bool NamesColumn(const HeaderColumn& column, std::string_view named);

}  // namespace tomvela::analysis
