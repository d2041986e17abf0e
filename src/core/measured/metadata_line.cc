// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/measured/metadata_line.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/measured/field_split.h"
#include "core/measured/reader_messages.h"
#include "core/measured/units.h"

namespace tomvela::analysis {
namespace {

// Cuts a metadata line into tokens and looks in them for a keyword, then for a number and a unit
// after it, in either order. ReadMetadataLine cuts the line once and runs each fact's search, then
// the bias search, over the same tokens. A fact is converted to the unit its FileFacts field holds
// and stored only while that field is empty, so the order of the calls decides which line counts.
// Commas are trimmed only at a token's ends, which keeps the decimal comma of "0,57".
std::vector<std::string> Tokens(std::string_view line) {
  std::vector<std::string> tokens;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = line.find_first_of(" \t:=;()[]{}", at);
    std::string_view token = line.substr(at, end == std::string_view::npos ? end : end - at);
    while (!token.empty() && token.front() == ',') token.remove_prefix(1);
    while (!token.empty() && token.back() == ',') token.remove_suffix(1);
    if (!token.empty()) tokens.push_back(CanonicalUnitText(token));
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return tokens;
}

// A value v in this unit is stored as v * factor + offset: 0.57 cm2 becomes 0.57 * 100 + 0 = 57
// mm2.
struct Scale {
  std::string_view unit;
  double factor;
  double offset;
};

enum class Fact { kArea, kTemperature, kFrequency };

struct FactWords {
  Fact fact;
  std::array<std::string_view, 3> keywords;  // "" fills
  std::array<Scale, 8> units;                // {"", 0, 0} fills
};

// Keywords and units are compared exactly with what CanonicalUnitText returns, so a new entry must
// be spelled in that form. The factors lead to mm2 and Hz.
constexpr std::array<FactWords, 3> kFacts = {{
    {Fact::kArea,
     {"area", "面積", "電極面積"},
     {{{"cm2", 100, 0}, {"mm2", 1, 0}, {"m2", 1e6, 0}, {"um2", 1e-6, 0}}}},
    // Its units are the temperature columns' (ParseTemperatureUnit).
    {Fact::kTemperature, {"temperature", "temp", "温度"}, {}},
    {Fact::kFrequency,
     {"frequency", "freq", "周波数"},
     {{{"hz", 1, 0}, {"khz", 1e3, 0}, {"mhz", 1e6, 0}, {"ghz", 1e9, 0}}}},
}};

// An empty result means that the token is no unit of this fact, which is normal for the other
// words of a line.
std::optional<Scale> FindUnit(const FactWords& words, std::string_view token) {
  if (words.fact == Fact::kTemperature) {
    const auto scale = ParseTemperatureUnit(token);
    return scale ? std::optional<Scale>(Scale{token, scale->factor, scale->offset}) : std::nullopt;
  }
  for (const Scale& scale : words.units) {
    if (!scale.unit.empty() && token == scale.unit) return scale;
  }
  return std::nullopt;
}

bool IsKeyword(const FactWords& words, std::string_view token) {
  for (const std::string_view keyword : words.keywords) {
    if (!keyword.empty() && token == keyword) return true;
  }
  return false;
}

// Returns the field itself, not a copy, so that ReadFact can both test and fill it.
std::optional<double>& Slot(Fact fact, FileFacts& facts) {
  switch (fact) {
    case Fact::kArea:
      return facts.area_mm2;
    case Fact::kTemperature:
      return facts.temperature_k;
    case Fact::kFrequency:
      break;
  }
  return facts.frequency_hz;
}

// The value of a token such as "0.57", "0,57" or "100kHz" (then unit "khz").
std::optional<double> TokenValue(std::string_view token, std::string_view& unit) {
  if (const auto whole = ParseNumberField(token, true)) {
    unit = {};
    return whole;
  }
  // from_chars stops at the first character that is not part of the number: "100khz" gives 100 and
  // leaves "khz". unit is a view into the token, so the token must outlive it.
  double value = 0;
  const auto [stop, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error != std::errc() || stop == token.data() + token.size()) return std::nullopt;
  unit = token.substr(static_cast<std::size_t>(stop - token.data()));
  return value;
}

void ReadFact(const FactWords& words, const std::vector<std::string>& tokens, std::string_view line,
              FileFacts& facts, std::vector<Note>& notes) {
  std::optional<double>& slot = Slot(words.fact, facts);
  if (slot) return;
  std::size_t key = 0;
  while (key < tokens.size() && !IsKeyword(words, tokens[key])) ++key;
  if (key == tokens.size()) return;
  std::optional<double> value;
  std::optional<Scale> unit;
  for (std::size_t i = key + 1; i < tokens.size(); ++i) {
    std::string_view attached;
    if (!value) {
      if ((value = TokenValue(tokens[i], attached))) {
        // A unit joined to the number replaces one found earlier in the line. A separate unit,
        // tried below, is taken only while none is known.
        if (!attached.empty()) unit = FindUnit(words, attached);
        continue;
      }
    }
    if (!unit) unit = FindUnit(words, tokens[i]);
  }
  // from_chars also reads "inf" and "nan" as numbers, so the value needs this test. A keyword
  // without a number ends here too, with no note.
  if (!value || !std::isfinite(*value)) return;
  // A frequency without a unit is dropped without a note. The field stays empty, so a later line
  // can still fill it.
  if (!unit) {
    if (words.fact == Fact::kArea) notes.push_back(reader_messages::AreaWithoutUnit(line));
    if (words.fact == Fact::kTemperature) {
      notes.push_back(reader_messages::TemperatureWithoutUnit(line));
    }
    return;
  }
  const double converted = *value * unit->factor + unit->offset;
  // The sign is tested after the conversion, since -10 °C is a valid temperature above 0 K.
  if (std::isfinite(converted) && converted > 0) slot = converted;
}

// A C-f sweep's DC bias: "Bias [V]: 0.5", "DC bias -0.2 V", "Bias: OFF" (0 V).
// Unlike the facts above it may be zero or negative; without a unit in
// volts it is not taken.
void ReadBias(const std::vector<std::string>& tokens, FileFacts& facts) {
  if (facts.bias_v) return;
  std::size_t key = 0;
  while (key < tokens.size() && key < 2 && tokens[key] != "bias" && tokens[key] != "バイアス") ++key;
  // The keyword must be the first or second token, as in "DC bias"; a line that mentions a bias
  // further on is passed over.
  if (key == tokens.size() || key == 2) return;
  std::optional<double> value;
  double factor = 0;
  for (std::size_t i = key + 1; i < tokens.size(); ++i) {
    // "off" counts only before a number is found, and needs no unit.
    if (!value && tokens[i] == "off") {
      facts.bias_v = 0.0;
      return;
    }
    std::string_view attached;
    if (!value && (value = TokenValue(tokens[i], attached)) && attached.empty()) continue;
    // Once the value is known, a token of its own is tried as the unit. The last unit in the line
    // wins: "Bias [V]: 500mV" sets factor to 1, then to 1e-3, and gives 0.5.
    const std::string_view unit = attached.empty() ? std::string_view(tokens[i]) : attached;
    if (unit == "v") factor = 1;
    if (unit == "mv") factor = 1e-3;
  }
  // A factor still 0 means that no volt unit was seen.
  if (value && factor != 0 && std::isfinite(*value)) facts.bias_v = *value * factor;
}

}  // namespace

void ReadMetadataLine(std::string_view line, FileFacts& facts, std::vector<Note>& notes) {
  const std::vector<std::string> tokens = Tokens(line);
  // One line can state several facts: "Area 0.57 cm2 Temp 303 K" fills both, as each search starts
  // at its own keyword.
  for (const FactWords& words : kFacts) ReadFact(words, tokens, line, facts, notes);
  ReadBias(tokens, facts);
}

}  // namespace tomvela::analysis
