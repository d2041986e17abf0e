// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/measured/utf16_text.h"

namespace tomvela::analysis {
namespace {

// Turns UTF-16 bytes, handed over in blocks of any size, into UTF-8 appended to the caller's
// string. Take pairs bytes into units and TakeUnit pairs surrogates into code points; a byte or
// high surrogate left at a block's end waits in the object for the next call. Finish has to follow
// the last block, or an unpaired remainder vanishes without a U+FFFD.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

void AppendUtf8(char32_t code, std::string& out) {
  const auto byte = [&out](unsigned value) { out += static_cast<char>(value); };
  if (code < 0x80) {
    byte(static_cast<unsigned>(code));
  } else if (code < 0x800) {
    byte(0xC0 | (code >> 6));
    byte(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    byte(0xE0 | (code >> 12));
    byte(0x80 | ((code >> 6) & 0x3F));
    byte(0x80 | (code & 0x3F));
  } else {
    byte(0xF0 | (code >> 18));
    byte(0x80 | ((code >> 12) & 0x3F));
    byte(0x80 | ((code >> 6) & 0x3F));
    byte(0x80 | (code & 0x3F));
  }
}

bool IsHigh(std::uint16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(std::uint16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

void Utf16Decoder::Take(std::string_view bytes, std::string& out) {
  out.reserve(out.size() + bytes.size());
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (!odd_byte_) {
      odd_byte_ = b;
      continue;
    }
    const unsigned first = *odd_byte_;
    const unsigned second = b;
    odd_byte_.reset();
    TakeUnit(static_cast<std::uint16_t>(big_endian_ ? (first << 8) | second : (second << 8) | first),
             out);
  }
}

void Utf16Decoder::TakeUnit(std::uint16_t unit, std::string& out) {
  if (high_surrogate_) {
    const std::uint16_t high = *high_surrogate_;
    high_surrogate_.reset();
    if (IsLow(unit)) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      AppendUtf8(0x10000 + ((char32_t{high} - 0xD800) << 10) + (unit - 0xDC00u), out);
      return;
    }
    // No return here: the unit after a lone high surrogate is still read for itself, so D83D 0041
    // gives U+FFFD and then "A".
    out += kReplacement;
  }
  if (IsHigh(unit)) {
    high_surrogate_ = unit;
  } else if (IsLow(unit)) {
    out += kReplacement;
  } else {
    AppendUtf8(unit, out);
  }
}

void Utf16Decoder::Finish(std::string& out) {
  if (high_surrogate_) out += kReplacement;
  if (odd_byte_) out += kReplacement;
  // Cleared so that nothing carries over into a text decoded afterwards.
  high_surrogate_.reset();
  odd_byte_.reset();
}

}  // namespace tomvela::analysis
