// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/largest_double_text.h"

namespace tomvela {
namespace {

constexpr std::string_view kLargestDigits = "179769313486232";
constexpr long long kLargestPower = 308;

}  // namespace

bool NotBeyondLargestDoubleText(std::string_view digits, std::string_view more_digits,
                                bool nonzero_after, long long first_digit_power) {
  if (first_digit_power != kLargestPower) return first_digit_power < kLargestPower;
  // Digit by digit against the text, missing digits being zeros; only the
  // first difference counts, and past the text's digits any nonzero one is
  // beyond it.
  std::size_t i = 0;
  for (std::string_view piece : {digits, more_digits}) {
    for (char c : piece) {
      if (i < kLargestDigits.size()) {
        if (c != kLargestDigits[i]) return c < kLargestDigits[i];
        ++i;
      } else if (c != '0') {
        return false;
      }
    }
  }
  // Equal so far: the decimal is the text itself, or a shorter prefix of it
  // (then nothing was dropped), or the text and more.
  return !nonzero_after;
}

}  // namespace tomvela
