// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// UTF-8 to Shift-JIS (code page 932), the encoding of every data file.
//   Utf8ToCp932("拡散電位Vd:[V]") -> "\x8a\x67\x8e\x55\x93\x64\x88\xca" "Vd:[V]"
// Throws Error when the text holds a character code page 932 lacks.

#include <string>
#include <string_view>

namespace tomvela {

std::string Utf8ToCp932(std::string_view utf8);

}  // namespace tomvela
