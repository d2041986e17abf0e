// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The text of a header or metadata line in UTF-8, whatever the file's
// encoding: UTF-8 stays as it is; other text is Shift-JIS (code page 932)
// when it reads as such, else Latin-1. Text whose only non-ASCII bytes are
// 0xA0-0xDF is taken as Latin-1 ("µ", "²", "°" of a European instrument)
// rather than as Shift-JIS half-width katakana, which no header is made of.
//
//   ToUtf8("Capacitance [F]")                -> "Capacitance [F]"
//   ToUtf8("\x93\x64\x88\xb3 [V]")           -> "電圧 [V]"
//   ToUtf8("C [\xb5" "F]")                   -> "C [µF]"
//   ToUtf8("\xff" "C")                       -> "ÿC"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tomvela::analysis {

bool IsUtf8(std::string_view bytes);

// Valid UTF-8 from any bytes: a byte that starts no valid sequence becomes
// U+FFFD, the rest stays.
//   ReplacingInvalidUtf8("a\xff" "b") -> "a\uFFFDb"
std::string ReplacingInvalidUtf8(std::string_view bytes);

// A file's name as text: UTF-8 as it is, else Shift-JIS when the bytes read
// as such, else UTF-8 with U+FFFD for each byte that does not decode.
//   FileNameText("\x91\xaa\x92\xe8.txt") -> "測定.txt"
//   FileNameText("caf\xe9.txt")            -> "caf\uFFFD.txt"
std::string FileNameText(std::string_view bytes);

class TextDecoder {
 public:
  TextDecoder();
  ~TextDecoder();
  TextDecoder(const TextDecoder&) = delete;
  TextDecoder& operator=(const TextDecoder&) = delete;

  std::string ToUtf8(std::string_view bytes);

 private:
  struct Converter;
  std::optional<std::string> Cp932ToUtf8(std::string_view bytes);

  std::unique_ptr<Converter> cp932_;  // opened on the first Shift-JIS line
};

}  // namespace tomvela::analysis
