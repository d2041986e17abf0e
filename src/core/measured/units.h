// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The units a C-V file writes, as factors to the program's units: capacitance
// to farads (absolute) or farads per square metre (per area), voltage to
// volts. Case does not matter except that "m" is always milli; "u", "µ" and
// "μ" are micro; blanks are ignored.
//
//   ParseCapacitanceUnit("pF")      -> {1e-12, absolute}
//   ParseCapacitanceUnit("µF")      -> {1e-6, absolute}
//   ParseCapacitanceUnit("nF/cm^2") -> {1e-5, per area}   (1e-9 F per 1e-4 m²)
//   ParseCapacitanceUnit("F/m²")    -> {1, per area}
//   ParseCapacitanceUnit("Ohm")     -> none
//   ParseVoltageUnit("mV") -> 1e-3     ParseVoltageUnit("V vs Ag/AgCl") -> 1
//   ParseVoltageUnit("A")  -> none
//   ParseResistanceUnit("kOhm") -> 1e3    ParseResistanceUnit("MΩ") -> 1e6
//   ParseConductanceUnit("µS")  -> 1e-6   ParseConductanceUnit("mS") -> 1e-3
//   ParseFrequencyUnit("MHz")   -> 1e6    ParseFrequencyUnit("mHz")  -> 1e-3
//   ParseAngleUnit("°") -> kDegrees      ParseAngleUnit("rad") -> kRadians
//   ParseTemperatureUnit("K") -> {1, 0}  ParseTemperatureUnit("°C") -> {1, 273.15}
// The prefix of Ω, S and Hz is read with its case: "M" mega, "m" milli.

#include <optional>
#include <string>
#include <string_view>

namespace tomvela::analysis {

struct CapacitanceScale {
  double factor = 1;      // multiply the file's numbers by this
  bool per_area = false;  // then in F/m²
};

std::optional<CapacitanceScale> ParseCapacitanceUnit(std::string_view unit);

// A unit's text made comparable: lower case ASCII, blanks and "^" dropped,
// the micro signs as "u" and "²" as "2".
//   CanonicalUnitText("µF/cm ²") -> "uf/cm2"     CanonicalUnitText("F/cm^2") -> "f/cm2"
std::string CanonicalUnitText(std::string_view unit);

std::optional<double> ParseVoltageUnit(std::string_view unit);

std::optional<double> ParseResistanceUnit(std::string_view unit);   // to ohms
std::optional<double> ParseConductanceUnit(std::string_view unit);  // to siemens
std::optional<double> ParseFrequencyUnit(std::string_view unit);    // to hertz

enum class AngleUnit { kDegrees, kRadians };
std::optional<AngleUnit> ParseAngleUnit(std::string_view unit);

// To kelvin: value * factor + offset.
struct TemperatureScale {
  double factor = 1;
  double offset = 0;
};
std::optional<TemperatureScale> ParseTemperatureUnit(std::string_view unit);

}  // namespace tomvela::analysis
