// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Texts of the axis labels. Pure functions of the value and the locale's
// separators (UTF-8), so they are tested without a display.

#include <string>

namespace tomvela {

struct LabelSeparators {
  std::string decimal = ".";
  std::string group = ",";
};

// Left axis labels: the pattern "##.###E-###". Two integer digits, up to three
// decimals without trailing zeros, "E", and the exponent that belongs to the
// two-digit integer part, with "-" only when it is negative. The mantissa is
// rounded to five significant digits first, so a value that rounds up to the
// next power of ten gets the next exponent. Zero of either sign is "0".
//
//   1.5e-29 -> "15E-30"      1e-17 -> "10E-18"      1.2345e-16 -> "12.345E-17"
//   99.9996 -> "10E1"        12 -> "12E0"           -2.5e-17 -> "-25E-18"
//   0 -> "0"                 1.5e-29, {","} -> "15E-30", 1.25e-29 -> "12,5E-30"
// Infinities and NaN give "INF", "-INF" and "NAN" (no axis ever shows them).
std::string FormatScientificLabel(double value,
                                  const LabelSeparators& separators = {});

// Bottom axis labels: the patterns "#,##0.###" and "##,##0.###", which give the
// same texts. Rounded to three decimals, trailing zeros and then a bare decimal
// separator dropped, at least one integer digit, integer digits grouped by
// threes, "-" for a value that is still negative after rounding.
//
//   0.5 -> "0.5"      -10 -> "-10"      1234.5678 -> "1,234.568"
//   0.0004 -> "0"     -0.0004 -> "0"    1234567 -> "1,234,567"
//   1234.5, {",", "."} -> "1.234,5"
// Infinities and NaN give "INF", "-INF" and "NAN".
std::string FormatFixedLabel(double value,
                             const LabelSeparators& separators = {});

}  // namespace tomvela
