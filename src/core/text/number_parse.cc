// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/number_parse.h"

#include <charconv>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

#include "core/errors/errors.h"
#include "core/text/characters.h"
#include "core/text/largest_double_text.h"

namespace tomvela {
namespace {

// Taking exponent digits stops once the exponent read so far reaches this.
constexpr int kExponentDigitsStop = 500;

// The longest exponent text: "-4999".
constexpr std::size_t kExponentChars = 5;

// Room for the usual texts without allocating; longer ones go to a string.
constexpr std::size_t kInlineTextChars = 128;

const char* SkipSpaces(const char* p, const char* end) {
  while (p != end && *p == ' ') ++p;
  return p;
}

const char* SkipDigits(const char* p, const char* end) {
  while (p != end && IsDigit(*p)) ++p;
  return p;
}

// The parts of an accepted text, as views into it.
struct Syntax {
  bool negative = false;
  std::string_view integer;   // digits before the separator
  std::string_view fraction;  // digits after it
  int exponent = 0;
};

bool ReadSyntax(std::string_view text, char separator, Syntax& syntax) {
  const char* p = text.data();
  const char* const end = p + text.size();
  p = SkipSpaces(p, end);
  if (p != end && IsSign(*p)) syntax.negative = *p++ == '-';

  const char* digits = p;
  p = SkipDigits(p, end);
  syntax.integer = {digits, static_cast<std::size_t>(p - digits)};
  bool has_separator = false;
  if (p != end && *p == separator) {
    has_separator = true;
    digits = ++p;
    p = SkipDigits(p, end);
    syntax.fraction = {digits, static_cast<std::size_t>(p - digits)};
  }
  if (syntax.integer.empty() && !has_separator) return false;

  if (p != end && IsExponentMark(*p)) {
    ++p;
    bool negative_exponent = false;
    if (p != end && IsSign(*p)) negative_exponent = *p++ == '-';
    int exponent = 0;
    while (p != end && IsDigit(*p) && exponent < kExponentDigitsStop) {
      exponent = exponent * 10 + (*p++ - '0');
    }
    syntax.exponent = negative_exponent ? -exponent : exponent;
  }
  // A digit left over after the exponent stopped fails here as well.
  return SkipSpaces(p, end) == end;
}

std::size_t LeadingZeros(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? digits.size() : first;
}

// Writes "[-]int[.frac]e<exp>" for std::from_chars, which takes neither a
// "+" nor another separator nor an exponent without digits.
char* WriteNormalized(char* out, const Syntax& syntax) {
  if (syntax.negative) *out++ = '-';
  if (syntax.integer.empty()) {
    *out++ = '0';
  } else {
    out += syntax.integer.copy(out, syntax.integer.size());
  }
  if (!syntax.fraction.empty()) {
    *out++ = '.';
    out += syntax.fraction.copy(out, syntax.fraction.size());
  }
  *out++ = 'e';
  return std::to_chars(out, out + kExponentChars, syntax.exponent).ptr;
}

}  // namespace

ParseResult ParseFloat(std::string_view text, NumberFormat format) {
  Syntax syntax;
  if (!ReadSyntax(text, format.decimal_separator, syntax)) return {};

  const std::size_t integer_zeros = LeadingZeros(syntax.integer);
  const std::size_t fraction_zeros = LeadingZeros(syntax.fraction);
  const bool all_zero =
      integer_zeros == syntax.integer.size() && fraction_zeros == syntax.fraction.size();
  if (all_zero) return {syntax.negative ? -0.0 : 0.0, true};
  syntax.integer.remove_prefix(integer_zeros);

  // Sign, integer or "0", ".", fraction, "e" and the exponent.
  const std::size_t length = syntax.integer.size() + syntax.fraction.size() + 4 + kExponentChars;
  char inline_text[kInlineTextChars];
  std::string long_text;
  char* normalized = inline_text;
  if (length > kInlineTextChars) {
    long_text.resize(length);
    normalized = long_text.data();
  }
  const char* normalized_end = WriteNormalized(normalized, syntax);

  double value = 0;
  const std::from_chars_result read = std::from_chars(normalized, normalized_end, value);
  if (read.ptr != normalized_end) return {};
  if (read.ec == std::errc::result_out_of_range) {
    // Either beyond the largest double or below the smallest; the position of
    // the first nonzero digit tells which.
    const long long first_digit_power =
        syntax.integer.empty() ? -static_cast<long long>(fraction_zeros) - 1
                               : static_cast<long long>(syntax.integer.size()) - 1;
    const long long power = first_digit_power + syntax.exponent;
    if (power <= 0) return {syntax.negative ? -0.0 : 0.0, true};
    const std::string_view fraction =
        syntax.integer.empty() ? syntax.fraction.substr(fraction_zeros) : syntax.fraction;
    if (!NotBeyondLargestDoubleText(syntax.integer, fraction, false, power)) return {};
    constexpr double kLargest = std::numeric_limits<double>::max();
    return {syntax.negative ? -kLargest : kLargest, true};
  }
  if (read.ec != std::errc()) return {};
  return {value, true};
}

double TextToFloat(std::string_view text, NumberFormat format) {
  const ParseResult result = ParseFloat(text, format);
  if (!result) throw ConversionError(text);
  return result.value;
}

}  // namespace tomvela
