// SPDX-License-Identifier: GPL-3.0-or-later
// The general float text. For any finite double: the fast rounding gives the
// same text as the exact one; the text is what a plain reference builds from
// printf's correctly rounded 18 digits; it fits in kMaxGeneralFloatChars (the
// output buffer is exactly that big, so the address sanitizer sees any write
// past it); it matches the grammar of the format, with no "+"; the comma
// separator changes only the separator; and reading it back gives the value
// to 15 significant digits.
//
// Input: byte 0 even -> bytes 1..8 are the double's bits; byte 0 odd -> the
// value of the text from byte 2 on, moved by (signed) byte 1 steps of one
// unit in the last place, which reaches the values next to decimal ties.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "core/text/text.h"
#include "fuzz_check.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text by the plain exact way: "%.17e" is correctly rounded to 18 digits
// by glibc, those are rounded half up to 15, and laid out by the rules.
std::string Reference(double value, char separator) {
  if (value == 0) return "0";
  char printed[64];
  std::snprintf(printed, sizeof printed, "%.17e", std::fabs(value));
  std::string digits = std::string(1, printed[0]) + std::string(printed + 2, 14);
  int power = std::atoi(std::strchr(printed, 'e') + 1);  // value = d.ddd x 10^power
  if (printed[16] >= '5') {
    int k = 14;
    while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9') digits[static_cast<std::size_t>(k--)] = '0';
    if (k < 0) {
      digits = "1" + digits.substr(0, 14);
      ++power;
    } else {
      ++digits[static_cast<std::size_t>(k)];
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);

  std::string text = value < 0 ? "-" : "";
  const int e = power + 1;  // value = 0.ddd x 10^e
  if (e >= -3 && e <= 0) {
    text += std::string("0") + separator + std::string(static_cast<std::size_t>(-e), '0') + digits;
  } else if (e > 0 && e <= 15) {
    const auto whole = static_cast<std::size_t>(e);
    if (digits.size() <= whole) {
      text += digits + std::string(whole - digits.size(), '0');
    } else {
      text += digits.substr(0, whole) + separator + digits.substr(whole);
    }
  } else {
    text += digits[0];
    if (digits.size() > 1) text += separator + digits.substr(1);
    text += 'E' + std::to_string(power);
  }
  return text;
}

// -?(0|fixed|exponent); fixed is an integer part without leading zeros or
// "0", then optionally the separator and digits not ending in "0"; the
// exponent form is one nonzero digit, optional fraction as before, "E",
// optional "-", a number without leading zeros. At most 15 significant
// digits, "-0" never.
bool MatchesGrammar(std::string_view t, bool& exponent_form) {
  if (t == "0") return true;
  std::size_t i = 0;
  if (t[i] == '-') ++i;
  const std::size_t integer_begin = i;
  while (i < t.size() && IsDigit(t[i])) ++i;
  const std::string_view integer = t.substr(integer_begin, i - integer_begin);
  if (integer.empty() || (integer.size() > 1 && integer[0] == '0')) return false;
  std::string_view fraction;
  if (i < t.size() && t[i] == '.') {
    const std::size_t fraction_begin = ++i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    fraction = t.substr(fraction_begin, i - fraction_begin);
    if (fraction.empty() || fraction.back() == '0') return false;
  }
  std::size_t significant = integer == "0" ? 0 : integer.size();
  significant += integer == "0" ? fraction.size() - fraction.find_first_not_of('0') : fraction.size();
  exponent_form = i < t.size();
  if (exponent_form) {
    if (integer.size() != 1 || integer == "0" || t[i++] != 'E') return false;
    if (i < t.size() && t[i] == '-') ++i;
    if (i == t.size() || t[i] == '0') return false;
    while (i < t.size() && IsDigit(t[i])) ++i;
    if (i != t.size()) return false;
  } else if (integer == "0" && fraction.empty()) {
    return false;  // "-0"
  }
  return significant <= 15;
}

double FromInput(const std::uint8_t* data, std::size_t size, bool& usable) {
  usable = false;
  if (size < 2) return 0;
  if ((data[0] & 1) == 0) {
    if (size < 9) return 0;
    double value;
    std::memcpy(&value, data + 1, sizeof value);
    usable = true;
    return value;
  }
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  const tomvela::ParseResult parsed = tomvela::ParseFloat(text, {});
  if (!parsed) return 0;
  double value = parsed.value;
  const int steps = static_cast<std::int8_t>(data[1]);
  for (int k = 0; k < std::abs(steps); ++k) value = std::nextafter(value, steps > 0 ? INFINITY : -INFINITY);
  usable = true;
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bool usable = false;
  const double value = FromInput(data, size, usable);
  if (!usable) return 0;

  const auto fast = std::make_unique<char[]>(tomvela::kMaxGeneralFloatChars);
  const auto exact = std::make_unique<char[]>(tomvela::kMaxGeneralFloatChars);
  const std::string text(fast.get(), tomvela::FormatGeneralTo(fast.get(), value));
  const std::string exact_text(exact.get(), tomvela::FormatGeneralExactTo(exact.get(), value));
  FUZZ_CHECK(text == exact_text, "%a: fast %s, exact %s", value, text.c_str(), exact_text.c_str());
  FUZZ_CHECK(text == tomvela::FormatGeneral(value), "%a: %s", value, text.c_str());

  if (!std::isfinite(value)) {
    FUZZ_CHECK(text == (std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF"), "%s", text.c_str());
    return 0;
  }
  const std::string expected = Reference(value, '.');
  FUZZ_CHECK(text == expected, "%a (%.17g): %s, reference %s", value, value, text.c_str(),
             expected.c_str());

  FUZZ_CHECK(text.size() <= tomvela::kMaxGeneralFloatChars, "%s", text.c_str());
  FUZZ_CHECK(text.find('+') == std::string::npos, "%s", text.c_str());
  bool exponent_form = false;
  FUZZ_CHECK(MatchesGrammar(text, exponent_form), "%.17g: %s", value, text.c_str());

  std::string comma_text = text;
  for (char& c : comma_text) c = c == '.' ? ',' : c;
  FUZZ_CHECK(tomvela::FormatGeneral(value, {','}) == comma_text, "%.17g: %s", value,
             comma_text.c_str());

  // Every text reads back; the largest doubles round up past the largest
  // double, to 1.79769313486232E308, which reads as the largest double.
  const tomvela::ParseResult back = tomvela::ParseFloat(text, {});
  FUZZ_CHECK(back.ok, "%s", text.c_str());
  // 15 digits keep the value to half a unit of the 15th digit, at most 5e-15
  // of it (a hair more through the 18-digit step), and reading back rounds
  // once more to a double: to the nearest subnormal, for the smallest values.
  const double error = std::fabs(back.value - value);
  const double allowed = 5.13e-15 * std::fabs(value) + (std::fabs(value) < DBL_MIN ? 0x1p-1074 : 0);
  FUZZ_CHECK(error <= allowed, "%.17g -> %s -> %.17g", value, text.c_str(), back.value);
  // And fixed notation exactly for 0.0001 <= |value as written| < 1E15.
  const double written = std::fabs(back.value);
  FUZZ_CHECK(exponent_form == !(written >= 0.0001 && written < 1e15) || value == 0, "%s",
             text.c_str());
  return 0;
}
