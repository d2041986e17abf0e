// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The character classes the number readers share; ASCII only, whatever the
// locale.
//   IsDigit('7') -> true   IsSign('+') -> true   IsExponentMark('e') -> true

namespace tomvela {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsSign(char c) { return c == '+' || c == '-'; }
inline bool IsExponentMark(char c) { return c == 'e' || c == 'E'; }

}  // namespace tomvela
