// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The largest double written as the program writes numbers, with 15
// significant digits, is "1.79769313486232E308": the rounding went up, so the
// text lies beyond the largest double. For every file and field the program
// writes to read back, a decimal beyond the largest double that is not beyond
// that text reads as the largest double (with its sign); a greater one is out
// of range.
//
// The decimal is given by its significant digits, from the first nonzero one,
// as two pieces one after the other (an integer part and a fraction, say),
// whether a nonzero digit follows them (digits dropped, which a caller does
// only after more than 15 digits), and the power of ten of the first digit:
//   "179769313486232", "", false, 308   -> true  (1.79769313486232E308)
//   "17976931348623200", "0", false, 308 -> true  (trailing zeros)
//   "179769313486232", "", true, 308    -> false (1.79769313486232...1E308)
//   "1797693134862321", "", false, 308  -> false
//   "18", "", false, 308                -> false
//   "9", "", false, 307                 -> true  (9E307)
//   "1", "", false, 309                 -> false (1E309)

#include <string_view>

namespace tomvela {

bool NotBeyondLargestDoubleText(std::string_view digits, std::string_view more_digits,
                                bool nonzero_after, long long first_digit_power);

}  // namespace tomvela
