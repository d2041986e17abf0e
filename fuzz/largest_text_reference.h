// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The reference for numbers beyond the largest double: a number text reads
// as the largest double when it is not beyond 1.79769313486232E308, the
// largest double written with 15 digits. Decided on the digits, exactly.

#include <algorithm>
#include <string>
#include <string_view>

namespace fuzz_reference {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the magnitude of number, "[sign] digits [. digits] [e|E [sign]
// digits]", is at most 1.79769313486232E308, by its significant digits and
// the position of the point among them.
inline bool NotBeyondLargestText(std::string_view number) {
  std::string digits;
  long long point = 0;  // the value is 0.<digits> x 10^point
  std::size_t i = 0;
  if (number[i] == '+' || number[i] == '-') ++i;
  for (; i < number.size() && IsDigit(number[i]); ++i) {
    if (digits.empty() && number[i] == '0') continue;
    digits += number[i];
    ++point;
  }
  if (i < number.size() && number[i] == '.') {
    for (++i; i < number.size() && IsDigit(number[i]); ++i) {
      if (digits.empty() && number[i] == '0') {
        --point;
      } else {
        digits += number[i];
      }
    }
  }
  if (i < number.size()) {  // "e", a sign, digits
    const bool negative = number[i + 1] == '-';
    long long exponent = 0;
    for (++i; i < number.size(); ++i) {
      if (IsDigit(number[i])) exponent = std::min(exponent * 10 + (number[i] - '0'), 1'000'000'000LL);
    }
    point += negative ? -exponent : exponent;
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (point != 309) return point < 309;
  return digits <= "179769313486232";
}

}  // namespace fuzz_reference
