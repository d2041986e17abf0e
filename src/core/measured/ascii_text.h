// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ASCII-only case and blanks, for names and units whatever the locale;
// bytes of UTF-8 characters pass through unchanged.
//   AsciiLower('C') -> 'c'    EqualNoCase("DataName", "dataname") -> true
//   TrimBlanks(" \tCp ") -> "Cp"

#include <algorithm>
#include <string_view>

namespace tomvela::analysis {

inline char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool EqualNoCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

inline std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace tomvela::analysis
