// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/measured/units.h"

#include <array>
#include <initializer_list>
#include <string>

#include "core/measured/ascii_text.h"

namespace tomvela::analysis {

// Turns the unit text of a header into a factor or an angle unit, or into nothing when it is not
// known. Capacitance, voltage, temperature and angle compare text that CanonicalUnitText has
// folded to lower case, so "M" cannot mean mega there. Resistance, conductance and frequency go
// through PrefixedFactor, which keeps the case of the prefix to tell "MHz" from "mHz". No state is
// kept between calls, and a caller has to handle the empty result before scaling.
std::string CanonicalUnitText(std::string_view unit) {
  std::string out;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    const std::string_view rest = unit.substr(i);
    if (rest.starts_with("\xc2\xb5") || rest.starts_with("\xce\xbc")) {  // µ, μ
      out += 'u';
      // The sign is two bytes in UTF-8; this steps over one and the loop over the other.
      ++i;
    } else if (rest.starts_with("\xc2\xb2")) {  // ²
      out += '2';
      ++i;
    } else if (unit[i] == '^') {
      continue;
    } else if (unit[i] != ' ' && unit[i] != '\t') {
      out += AsciiLower(unit[i]);
    }
  }
  return out;
}

namespace {

struct Named {
  std::string_view text;
  double factor;
};

// Mega has no entry because the text is already in lower case: "MF" is read as milli, 1e-3.
constexpr std::array<Named, 6> kPrefixes = {{
    {"", 1},
    {"m", 1e-3},
    {"u", 1e-6},
    {"n", 1e-9},
    {"p", 1e-12},
    {"f", 1e-15},
}};

// Square metres in one of each area unit, after CanonicalUnitText ("cm²" -> "cm2").
constexpr std::array<Named, 4> kAreas = {{
    {"m2", 1},
    {"cm2", 1e-4},
    {"mm2", 1e-6},
    {"um2", 1e-12},
}};

std::optional<double> FaradPrefix(std::string_view text) {
  if (!text.ends_with('f')) return std::nullopt;
  text.remove_suffix(1);
  for (const Named& prefix : kPrefixes) {
    // The whole rest has to match: "pf" leaves "p" for 1e-12, "f" leaves "" for 1, and "ff" leaves
    // "f" for 1e-15.
    if (text == prefix.text) return prefix.factor;
  }
  return std::nullopt;
}

}  // namespace

std::optional<CapacitanceScale> ParseCapacitanceUnit(std::string_view unit) {
  const std::string text = CanonicalUnitText(unit);
  const std::size_t slash = text.find('/');
  // Without a slash the position is npos, and substr then takes the whole text.
  const auto farads = FaradPrefix(std::string_view(text).substr(0, slash));
  if (!farads) return std::nullopt;
  if (slash == std::string::npos) return CapacitanceScale{*farads, false};
  const std::string_view area = std::string_view(text).substr(slash + 1);
  for (const Named& each : kAreas) {
    // Divided, because the area is the denominator: pF/cm² is 1e-12 / 1e-4 = 1e-8 F/m².
    if (area == each.text) return CapacitanceScale{*farads / each.factor, true};
  }
  return std::nullopt;
}

std::optional<double> ParseVoltageUnit(std::string_view unit) {
  std::string text = CanonicalUnitText(unit);
  // A potentiostat names its reference electrode: "V vs Ag/AgCl".
  if (const std::size_t versus = text.find("vs"); versus != std::string::npos && versus > 0) {
    // Blanks are gone by now, so "mV vs RHE" is "mvvsrhe", and cutting it at 2 leaves "mv".
    text.resize(versus);
  }
  if (text == "v") return 1.0;
  if (text == "mv") return 1e-3;
  return std::nullopt;
}

namespace {

// The SI prefixes an impedance meter writes before Ω, S or Hz, case kept.
constexpr std::array<Named, 9> kCasedPrefixes = {{
    {"G", 1e9},
    {"M", 1e6},
    {"k", 1e3},
    {"K", 1e3},
    {"m", 1e-3},
    {"u", 1e-6},
    {"n", 1e-9},
    {"p", 1e-12},
    {"", 1},
}};

// "kOhm" with the bases {"ohm", "Ω"} -> 1e3: a prefix (case kept), then a
// base compared without case; blanks are ignored.
std::optional<double> PrefixedFactor(std::string_view unit,
                                     std::initializer_list<std::string_view> bases) {
  std::string text;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    const std::string_view rest = unit.substr(i);
    if (rest.starts_with("\xc2\xb5") || rest.starts_with("\xce\xbc")) {  // µ, μ
      text += 'u';
      ++i;
    } else if (unit[i] != ' ' && unit[i] != '\t') {
      text += unit[i];
    }
  }
  for (const Named& prefix : kCasedPrefixes) {
    // A prefix that fits but leaves no known base does not end the search: "mho" is first tried as
    // "m" and "ho", then reaches the empty prefix and gives 1.
    if (!std::string_view(text).starts_with(prefix.text)) continue;
    const std::string_view base = std::string_view(text).substr(prefix.text.size());
    for (const std::string_view known : bases) {
      if (EqualNoCase(base, known)) return prefix.factor;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> ParseResistanceUnit(std::string_view unit) {
  return PrefixedFactor(unit, {"ohm", "ohms", "\xce\xa9", "\xe2\x84\xa6"});  // Ω (Greek, sign)
}

std::optional<double> ParseConductanceUnit(std::string_view unit) {
  return PrefixedFactor(unit, {"S", "siemens", "mho"});
}

std::optional<double> ParseFrequencyUnit(std::string_view unit) {
  return PrefixedFactor(unit, {"Hz"});
}

std::optional<TemperatureScale> ParseTemperatureUnit(std::string_view unit) {
  constexpr double kZeroCelsiusInKelvin = 273.15;
  const std::string text = CanonicalUnitText(unit);
  if (text == "k" || text == "kelvin") return TemperatureScale{1, 0};
  // The degree sign and "c" are separate literals because the hex escape would otherwise take the
  // c as one more digit.
  for (const std::string_view celsius : {"c", "\xc2\xb0" "c", "degc", "\xe2\x84\x83", "celsius"}) {
    // With this offset 25 °C becomes 25 * 1 + 273.15 = 298.15 K.
    if (text == celsius) return TemperatureScale{1, kZeroCelsiusInKelvin};  // °C, ℃
  }
  return std::nullopt;
}

std::optional<AngleUnit> ParseAngleUnit(std::string_view unit) {
  // Angle names are compared whole, with no prefix split off, so "mrad" gives nothing.
  const std::string text = CanonicalUnitText(unit);
  if (text == "deg" || text == "degree" || text == "degrees" || text == "\xc2\xb0") {
    return AngleUnit::kDegrees;
  }
  if (text == "rad" || text == "radian" || text == "radians") return AngleUnit::kRadians;
  return std::nullopt;
}

}  // namespace tomvela::analysis
