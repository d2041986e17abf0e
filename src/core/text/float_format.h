// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The general float text: 15 significant digits, trailing zeros dropped.
// The value is first taken to 18 significant digits (correctly rounded), and
// that is rounded half-up (away from zero) to 15. Fixed notation for
// 0.0001 <= |rounded| < 1E15, otherwise "dE[-]x" with no "+" and no leading
// zeros in the exponent. Zero of either sign is "0".
//
//   1e15 -> "1E15"     1e9 -> "1000000000"     0.6 -> "0.6"
//   0.0001 -> "0.0001" 0.00001 -> "1E-5"       8.854e-12 -> "8.854E-12"
//   -8.500000000000005 -> "-8.50000000000001"
//   -1.8790524691780774e-14 -> "-1.87905246917808E-14"
// Non-finite values give "INF", "-INF" and "NAN" (the program never writes them).

#include <cstddef>
#include <string>

#include "core/text/number_parse.h"

namespace tomvela {

// Longest text FormatGeneralTo writes is 22 characters: "-" + 15 digits + "."
// + "E-" + 3 digits; "-0.000" + 15 digits has 21.
inline constexpr std::size_t kMaxGeneralFloatChars = 24;

// Writes the text to out, which must have room for kMaxGeneralFloatChars,
// and returns its end. The bytes between the end and out +
// kMaxGeneralFloatChars may be overwritten too.
char* FormatGeneralTo(char* out, double value, NumberFormat format = {});

std::string FormatGeneral(double value, NumberFormat format = {});

// The same text by the plain exact way (correctly rounded 18 digits from
// std::to_chars, then the half-up rounding on those digits). FormatGeneralTo
// takes this way for the few values its fast rounding cannot decide; the tests
// hold the two to the same text.
char* FormatGeneralExactTo(char* out, double value, NumberFormat format = {});

}  // namespace tomvela
