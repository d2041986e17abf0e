// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/label_format.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <system_error>

namespace tomvela {
namespace {

// Five significant digits: the two integer digits and three decimals.
constexpr int kScientificPrecision = 4;
constexpr int kFixedDecimals = 3;
// A fixed text of the largest double: 309 digits, a point, three decimals.
constexpr std::size_t kFixedBufferChars = 320;

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

// Drops trailing zeros of the decimals, then a bare decimal point.
std::string_view TrimDecimals(std::string_view digits) {
  const std::size_t point = digits.find('.');
  if (point == std::string_view::npos) return digits;
  std::size_t end = digits.find_last_not_of('0');
  if (end == point) --end;
  return digits.substr(0, end + 1);
}

}  // namespace

std::string FormatScientificLabel(double value,
                                  const LabelSeparators& separators) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return "0";

  // to_chars gives "d.dddde[-]x", correctly rounded. Moving the point one
  // place right makes the two integer digits and takes one off the exponent.
  char buffer[32];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                    std::chars_format::scientific, kScientificPrecision);
  (void)ec;  // 32 characters always hold five digits and an exponent
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t e = text.find('e');
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0),
                  text.data() + text.size(), exponent);

  // text is "d.dddd": the integer part is text[0] text[2], the rest decimals.
  std::string mantissa;
  mantissa += text[0];
  mantissa += text[2];
  mantissa += '.';
  mantissa.append(text.substr(3, e - 3));

  std::string result;
  if (value < 0) result += '-';
  const std::string_view trimmed = TrimDecimals(mantissa);
  const std::size_t point = trimmed.find('.');
  result.append(trimmed.substr(0, point));
  if (point != std::string_view::npos) {
    result += separators.decimal;
    result.append(trimmed.substr(point + 1));
  }
  result += 'E';
  result += std::to_string(exponent - 1);
  return result;
}

std::string FormatFixedLabel(double value, const LabelSeparators& separators) {
  if (!std::isfinite(value)) return NonFiniteText(value);

  char buffer[kFixedBufferChars];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                    std::chars_format::fixed, kFixedDecimals);
  (void)ec;  // the buffer holds any double with three decimals
  const std::string_view digits =
      TrimDecimals(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
  const std::size_t point = digits.find('.');
  const std::string_view integer = digits.substr(0, point);

  std::string result;
  // A value that rounds to zero shows no sign: "-0" would read as a value.
  if (value < 0 && digits != "0") result += '-';
  for (std::size_t i = 0; i < integer.size(); ++i) {
    if (i > 0 && (integer.size() - i) % 3 == 0) result += separators.group;
    result += integer[i];
  }
  if (point != std::string_view::npos) {
    result += separators.decimal;
    result.append(digits.substr(point + 1));
  }
  return result;
}

}  // namespace tomvela
