// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/measured/header_columns.h"

#include <array>

#include "core/measured/ascii_text.h"
#include "core/measured/units.h"

namespace tomvela::analysis {
namespace {

// Turns the text of a header field into a name, a unit and a role. ReadHeaderColumn looks up the
// whole field first, then tries a unit in brackets, then one after a slash or blank, and takes the
// role from the name that is left. Find compares names in the form Normalized gives them, while
// NamesColumn matches a user's choice against the text as written. The table is constant, so calls
// do not affect one another.
std::string Normalized(std::string_view name) {
  std::string out;
  for (const char c : name) {
    // "V_bias", "V-Bias" and "v bias" all become "vbias". A leading minus goes too, so "-Im(Z)" is
    // found as "im(z)".
    if (c != ' ' && c != '\t' && c != '_' && c != '-' && c != '.') out += AsciiLower(c);
  }
  return out;
}

// One spelling of a column name and what it stands for. The rank matters only among capacitance
// columns; the other roles leave it at 0.
struct KnownName {
  std::string_view name;  // normalized
  ColumnRole role;
  int rank;
};

// Each name must be written as Normalized would return it: an entry such as "V_bias" would never
// match. The array size must follow the number of entries, since a larger one leaves entries with
// an empty name, which an empty header field would then match.
constexpr std::array<KnownName, 79> kKnownNames = {{
    {"v", ColumnRole::kVoltage, 0},
    {"voltage", ColumnRole::kVoltage, 0},
    {"bias", ColumnRole::kVoltage, 0},
    {"vbias", ColumnRole::kVoltage, 0},
    {"biasvoltage", ColumnRole::kVoltage, 0},
    {"dcbias", ColumnRole::kVoltage, 0},
    {"vdc", ColumnRole::kVoltage, 0},
    {"vanode", ColumnRole::kVoltage, 0},
    {"vgate", ColumnRole::kVoltage, 0},
    {"vg", ColumnRole::kVoltage, 0},
    {"va", ColumnRole::kVoltage, 0},
    {"vapp", ColumnRole::kVoltage, 0},
    {"e", ColumnRole::kVoltage, 0},
    {"ewe", ColumnRole::kVoltage, 0},
    {"potential", ColumnRole::kVoltage, 0},
    {"電圧", ColumnRole::kVoltage, 0},
    {"cp", ColumnRole::kCapacitance, 0},
    {"c", ColumnRole::kCapacitance, 1},
    {"capacitance", ColumnRole::kCapacitance, 1},
    {"cap", ColumnRole::kCapacitance, 1},
    {"容量", ColumnRole::kCapacitance, 1},
    {"cs", ColumnRole::kCapacitance, 2},
    {"d", ColumnRole::kDissipation, 0},
    {"df", ColumnRole::kDissipation, 0},
    {"dissipation", ColumnRole::kDissipation, 0},
    {"dissipationfactor", ColumnRole::kDissipation, 0},
    {"tand", ColumnRole::kDissipation, 0},
    {"tandelta", ColumnRole::kDissipation, 0},
    {"tanδ", ColumnRole::kDissipation, 0},
    {"lossfactor", ColumnRole::kDissipation, 0},
    {"損失係数", ColumnRole::kDissipation, 0},
    {"g", ColumnRole::kConductance, 0},
    {"gp", ColumnRole::kConductance, 0},
    {"conductance", ColumnRole::kConductance, 0},
    {"rp", ColumnRole::kParallelResistance, 0},
    {"rs", ColumnRole::kSeriesResistance, 0},
    {"esr", ColumnRole::kSeriesResistance, 0},
    {"z", ColumnRole::kImpedanceMagnitude, 0},
    {"|z|", ColumnRole::kImpedanceMagnitude, 0},
    {"absz", ColumnRole::kImpedanceMagnitude, 0},
    {"abs(z)", ColumnRole::kImpedanceMagnitude, 0},
    {"zabs", ColumnRole::kImpedanceMagnitude, 0},
    {"zmag", ColumnRole::kImpedanceMagnitude, 0},
    {"impedance", ColumnRole::kImpedanceMagnitude, 0},
    {"theta", ColumnRole::kPhase, 0},
    {"θ", ColumnRole::kPhase, 0},
    {"thetaz", ColumnRole::kPhase, 0},
    {"θz", ColumnRole::kPhase, 0},
    {"phase", ColumnRole::kPhase, 0},
    {"phaseangle", ColumnRole::kPhase, 0},
    {"phi", ColumnRole::kPhase, 0},
    {"φ", ColumnRole::kPhase, 0},
    {"位相", ColumnRole::kPhase, 0},
    {"r", ColumnRole::kResistance, 0},
    {"zre", ColumnRole::kResistance, 0},
    {"zreal", ColumnRole::kResistance, 0},
    {"rez", ColumnRole::kResistance, 0},
    {"re(z)", ColumnRole::kResistance, 0},
    {"z'", ColumnRole::kResistance, 0},
    {"z′", ColumnRole::kResistance, 0},
    {"x", ColumnRole::kReactance, 0},
    {"zim", ColumnRole::kReactance, 0},
    {"zimag", ColumnRole::kReactance, 0},
    {"imz", ColumnRole::kReactance, 0},
    {"im(z)", ColumnRole::kReactance, 0},
    {"z''", ColumnRole::kReactance, 0},
    {"z\"", ColumnRole::kReactance, 0},
    {"z″", ColumnRole::kReactance, 0},
    {"f", ColumnRole::kFrequency, 0},
    {"freq", ColumnRole::kFrequency, 0},
    {"frequency", ColumnRole::kFrequency, 0},
    {"周波数", ColumnRole::kFrequency, 0},
    {"t", ColumnRole::kTemperature, 0},
    {"temp", ColumnRole::kTemperature, 0},
    {"temperature", ColumnRole::kTemperature, 0},
    {"tsample", ColumnRole::kTemperature, 0},
    {"sampletemp", ColumnRole::kTemperature, 0},
    {"sampletemperature", ColumnRole::kTemperature, 0},
    {"温度", ColumnRole::kTemperature, 0},
}};

// Returns a pointer into the constant table, valid for the whole run, or null when the name is
// unknown.
const KnownName* Find(std::string_view name) {
  const std::string normalized = Normalized(name);
  for (const KnownName& known : kKnownNames) {
    if (normalized == known.name) return &known;
  }
  return nullptr;
}

// Splits "Capacitance [pF]" or "C (nF)" at the last bracket pair closing the
// field; returns false when the field does not end in one.
bool SplitBracketUnit(std::string_view text, std::string_view& name, std::string_view& unit) {
  if (text.empty() || (text.back() != ']' && text.back() != ')')) return false;
  const char open = text.back() == ']' ? '[' : '(';
  // The opening bracket must be of the same kind as the closing one, so "Re(Z) [Ohm]" is cut at
  // "[" and keeps "Re(Z)" as its name.
  const std::size_t at = text.rfind(open);
  if (at == std::string_view::npos) return false;
  name = TrimBlanks(text.substr(0, at));
  // The 2 stands for the two brackets: "C (nF)" has 6 characters with "(" at 2, so the unit is the
  // 2 characters from 3 on, "nF".
  unit = TrimBlanks(text.substr(at + 1, text.size() - at - 2));
  return true;
}

// "Ewe/V" or "C pF": a known name, then a unit after the first "/" or
// blank. "Bias Voltage" stays whole: "Voltage" is no unit.
bool SplitTrailingUnit(std::string_view text, std::string_view& name, std::string_view& unit) {
  // The first slash is taken, not the last, because a unit may hold one itself: "C/nF/cm2" gives
  // "C" and "nF/cm2".
  const std::size_t at = text.find_first_of("/ ");
  if (at == std::string_view::npos || !Find(text.substr(0, at))) return false;
  const std::string_view after = TrimBlanks(text.substr(at + 1));
  // The unit may be of any kind here, even one that does not suit the name's role; the test only
  // tells a unit from a further word of the name.
  if (!ParseCapacitanceUnit(after) && !ParseVoltageUnit(after) && !ParseResistanceUnit(after) &&
      !ParseConductanceUnit(after) && !ParseFrequencyUnit(after) && !ParseAngleUnit(after) &&
      !ParseTemperatureUnit(after)) {
    return false;
  }
  name = TrimBlanks(text.substr(0, at));
  unit = after;
  return true;
}

}  // namespace

HeaderColumn ReadHeaderColumn(std::string_view field) {
  HeaderColumn column;
  column.text = std::string(field);
  std::string_view name = field;
  std::string_view unit;
  // The whole field comes first because some known names end in a bracket themselves: "Im(Z)"
  // would otherwise split into the name "Im" and the unit "Z". A bracket unit is split off even
  // when the name is unknown, a trailing one only after a known name.
  if (Find(field) ||
      (!SplitBracketUnit(field, name, unit) && !SplitTrailingUnit(field, name, unit))) {
    name = field;
    unit = {};
  }
  // Name and unit are copied, so the result does not depend on the line the field points into.
  column.name = std::string(name);
  column.unit = std::string(unit);
  if (const KnownName* known = Find(name)) {
    column.role = known->role;
    column.rank = known->rank;
    // "-Z''" and "-Im(Z)": the name's "-" is ignored above, its sign is not.
    column.negated = known->role == ColumnRole::kReactance && TrimBlanks(name).starts_with('-');
    // A bare "t" is as often a time: it holds a temperature only when its
    // unit says so.
    if (known->role == ColumnRole::kTemperature && Normalized(name) == "t" &&
        !ParseTemperatureUnit(unit)) {
      // Only the role is taken back; text, name and unit stay, so NamesColumn still finds the
      // column.
      column.role = ColumnRole::kOther;
    }
  }
  return column;
}

// Unlike the role lookup, this does not ignore "_", "-", "." or inner blanks: "Vbias" does not
// name a column "V_bias". For "Ewe/V" both "ewe/v" and "EWE" match.
bool NamesColumn(const HeaderColumn& column, std::string_view named) {
  named = TrimBlanks(named);
  return EqualNoCase(column.text, named) || EqualNoCase(column.name, named);
}

}  // namespace tomvela::analysis
