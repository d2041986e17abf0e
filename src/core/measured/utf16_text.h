// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// UTF-16 text (little or big endian) to UTF-8, given a piece at a time: a code
// unit or a surrogate pair cut between pieces waits for the next piece. What
// does not decode (a lone surrogate, an odd byte at the end) becomes U+FFFD.
//
//   Utf16Decoder le(false); le.Take("V\0,\0", out); le.Take("C\0", out) -> out "V,C"
//   Utf16Decoder be(true);  be.Take("\x30\x42", out)                     -> out "あ"
//   Take("\x3d\xd8" "A\0") (a high surrogate, then "A")                 -> "\uFFFDA"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tomvela::analysis {

class Utf16Decoder {
 public:
  explicit Utf16Decoder(bool big_endian) : big_endian_(big_endian) {}

  // Appends the UTF-8 of bytes to out.
  void Take(std::string_view bytes, std::string& out);
  // Appends U+FFFD for what was left undecoded.
  void Finish(std::string& out);

 private:
  void TakeUnit(std::uint16_t unit, std::string& out);

  bool big_endian_;
  std::optional<unsigned char> odd_byte_;        // the first byte of a unit cut in two
  std::optional<std::uint16_t> high_surrogate_;  // waiting for its low half
};

}  // namespace tomvela::analysis
