// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A double as the fewest digits that read back as the same double, "." as
// decimal point, in one of two styles:
//   kShortest: the shorter of fixed and scientific (fixed on a tie), as
//              std::to_chars writes by default; for JSON and the analysis tables.
//   kGeneral:  %g style, fixed for moderate exponents and scientific for small
//              and large ones; for the plotted points.
//   ShortestNumber(0.1)        -> "0.1"     ShortestNumber(1e16) -> "1e+16"
//   ShortestNumber(500000)     -> "5e+05"   ShortestNumber(500000, kGeneral) -> "500000"
//   ShortestNumber(1.4946304695367518e21)           -> "1494630469536751812608"
//   ShortestNumber(1.4946304695367518e21, kGeneral) -> "1.4946304695367518e+21"
// Not finite: "inf", "-inf", "nan" (callers that must not write them check first).

#include <cstddef>
#include <string>

namespace tomvela {

enum class NumberStyle { kShortest, kGeneral };

// The longest text: "-1.7976931348623157e+308" and a little slack.
inline constexpr std::size_t kMaxShortestNumberChars = 32;

// Writes the text to out, which must have room for kMaxShortestNumberChars,
// and returns its end.
char* AppendShortestNumber(char* out, double value, NumberStyle style = NumberStyle::kShortest);

std::string ShortestNumber(double value, NumberStyle style = NumberStyle::kShortest);

}  // namespace tomvela
