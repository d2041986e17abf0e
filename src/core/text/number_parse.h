// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text to number, as a user types it into a field.
//
// Accepted, in this order: any number of spaces (0x20 only); an optional "+"
// or "-"; digits with an optional decimal separator and more digits (at least
// one digit or the separator: "." reads 0, ".5" reads 0.5); an optional
// exponent "E"/"e", optional sign, digits, where taking exponent digits stops
// once the exponent read so far reaches 500 (so "1E5000" is invalid); any
// number of spaces. Nothing else: tabs, thousands separators, "" are invalid.
// The value is the double nearest to the decimal (ties to even), however many
// digits it has; subnormals are kept. A value beyond the range of a double
// ("1E400") is invalid, except up to "1.79769313486232E308", the largest
// double as the program writes it, which reads as the largest double
// (largest_double_text.h); one too small for the smallest subnormal reads as
// 0, keeping its sign ("-1E-400" -> -0). The locale is never consulted.
//
//   ParseFloat(" -1.23E-8 ", {'.'}) -> {-1.23e-8, ok}
//   ParseFloat("1,5", {','})        -> {1.5, ok}
//   ParseFloat("1 000", {'.'})      -> {not ok}
//   ParseFloat("-1.79769313486232E308", {'.'}) -> {-1.7976931348623157e308, ok}

#include <string_view>

namespace tomvela {

struct NumberFormat {
  char decimal_separator = '.';
};

struct ParseResult {
  double value = 0;
  bool ok = false;
  explicit operator bool() const { return ok; }
};

ParseResult ParseFloat(std::string_view text, NumberFormat format);

// The same, throwing the conversion error (error.h) that names the text.
//   TextToFloat("abc", {'.'}) throws "'abc' は浮動小数点数ではありません"
double TextToFloat(std::string_view text, NumberFormat format);

}  // namespace tomvela
