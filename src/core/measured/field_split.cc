// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/measured/field_split.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/measured/ascii_text.h"

namespace tomvela::analysis {
namespace {

// Cuts a line of delimited text into fields and reads numbers from them. The caller hands the
// separator that DetectSeparator picks to SplitFields, whose fields are views into the line and so
// must not outlive its text. ParseNumberField then reads one field at a time. No state is kept
// between calls.
char SeparatorChar(Separator separator) {
  switch (separator) {
    case Separator::kTab:
      return '\t';
    case Separator::kSemicolon:
      return ';';
    case Separator::kComma:
      return ',';
    case Separator::kBlanks:
      break;
  }
  return ' ';
}

// Longer fields are no numbers a program writes; they are refused rather
// than copied.
constexpr std::size_t kMaxDecimalCommaField = 64;

std::optional<double> ParseWhole(const char* begin, const char* end) {
  double value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // An out-of-range number still moves stop past its last digit, so "1e999" goes on to strtod,
  // while "1.5 pF" stops at the blank and is refused.
  if (stop != end) return std::nullopt;
  if (error == std::errc()) return value;
  if (error != std::errc::result_out_of_range) return std::nullopt;
  // Out of range: strtod gives the infinity or the zero (or subnormal) that
  // the reader's checks then refuse. Rare, so the copy costs nothing.
  const std::string copy(begin, end);
  return std::strtod(copy.c_str(), nullptr);
}

}  // namespace

Separator DetectSeparator(std::string_view line) {
  if (line.find('\t') != std::string_view::npos) return Separator::kTab;
  if (line.find(';') != std::string_view::npos) return Separator::kSemicolon;
  if (line.find(',') != std::string_view::npos) return Separator::kComma;
  return Separator::kBlanks;
}

std::string_view TrimField(std::string_view field) {
  field = TrimBlanks(field);
  // The size test keeps a lone quote, whose front and back are the same character, from making
  // size - 2 wrap.
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
    field = field.substr(1, field.size() - 2);
  }
  return field;
}

void SplitFields(std::string_view line, Separator separator,
                 std::vector<std::string_view>& fields) {
  fields.clear();
  if (separator == Separator::kBlanks) {
    std::size_t at = 0;
    while (at < line.size()) {
      while (at < line.size() && IsBlank(line[at])) ++at;
      const std::size_t begin = at;
      while (at < line.size() && !IsBlank(line[at])) ++at;
      // Only blanks at the end of the line leave at equal to begin; they add no field.
      if (at > begin) fields.push_back(TrimField(line.substr(begin, at - begin)));
    }
    return;
  }
  const char mark = SeparatorChar(separator);
  const char* at = line.data();
  const char* const end = line.data() + line.size();
  for (;;) {
    const auto* next =
        static_cast<const char*>(std::memchr(at, mark, static_cast<std::size_t>(end - at)));
    const char* field_end = next ? next : end;
    // An empty field between two separators is kept, so later values stay under their columns:
    // "1;;3" gives "1", "", "3".
    fields.push_back(TrimField({at, static_cast<std::size_t>(field_end - at)}));
    if (!next) break;
    at = next + 1;
  }
  while (!fields.empty() && fields.back().empty()) fields.pop_back();
}

std::optional<double> ParseNumberField(std::string_view field, bool decimal_comma) {
  const char* begin = field.data();
  const char* const end = begin + field.size();
  if (begin != end && *begin == '+') {
    ++begin;
    // from_chars takes no leading "+", hence the skip above; without this test "+-2" would read as
    // -2.
    if (begin != end && (*begin == '+' || *begin == '-')) return std::nullopt;
  }
  if (begin == end) return std::nullopt;
  if (const auto value = ParseWhole(begin, end)) return value;
  if (!decimal_comma) return std::nullopt;
  const auto size = static_cast<std::size_t>(end - begin);
  const char* comma = static_cast<const char*>(std::memchr(begin, ',', size));
  if (!comma || size > kMaxDecimalCommaField) return std::nullopt;
  std::array<char, kMaxDecimalCommaField> copy{};
  std::memcpy(copy.data(), begin, size);
  // Only the first comma becomes a point, so "1,234,5" turns into "1.234,5" and is refused at the
  // second comma.
  copy[static_cast<std::size_t>(comma - begin)] = '.';
  return ParseWhole(copy.data(), copy.data() + size);
}

}  // namespace tomvela::analysis
