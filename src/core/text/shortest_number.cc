// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/shortest_number.h"

#include <charconv>

namespace tomvela {

char* AppendShortestNumber(char* out, double value, NumberStyle style) {
  char* const end = out + kMaxShortestNumberChars;
  // Both calls round-trip; naming the format changes only the notation: 500000 gives "500000" here
  // and "5e+05" below.
  if (style == NumberStyle::kGeneral)
    return std::to_chars(out, end, value, std::chars_format::general).ptr;
  return std::to_chars(out, end, value).ptr;
}

std::string ShortestNumber(double value, NumberStyle style) {
  char buffer[kMaxShortestNumberChars];
  // to_chars writes no terminating zero, so the returned end pointer sets the string's length.
  return std::string(buffer, AppendShortestNumber(buffer, value, style));
}

}  // namespace tomvela
