// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/measured/text_decoder.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace tomvela::analysis {
namespace {

// The length of the UTF-8 sequence starting at bytes[at], or 0 when none
// starts there (overlong forms, surrogates and values past U+10FFFF refused).
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at) {
  // char may be signed, and 0xE0 would then compare as a negative number, so bytes are read as
  // unsigned.
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  const std::uint8_t lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // The range the second byte must fall in; later bytes take 0x80 to 0xBF whatever the lead.
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    // E0 9F BF would be U+07FF, which fits in two bytes, so the second byte has to start at 0xA0.
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    // F4 90 80 80 would be U+110000, one past the last code point.
    if (lead == 0xf4) high = 0x8f;
  } else {
    return 0;
  }
  // A sequence cut off by the end counts as invalid, and the reads below stay inside the view.
  if (at + length > bytes.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xbf) return 0;
  }
  return length;
}

bool OnlyLatinSymbols(std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte >= 0x80 && (byte < 0xa0 || byte > 0xdf)) return false;
  }
  return true;
}

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      // 0xB5 (µ) becomes 0xC0 | 2 = 0xC2, then 0x80 | 0x35 = 0xB5.
      out += static_cast<char>(0xc0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3f));
    }
  }
  return out;
}

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// bytes from the converter's encoding to UTF-8, or nothing when they do not
// read as that encoding.
std::optional<std::string> Converted(iconv_t cd, std::string_view bytes) {
  // Puts the converter back in its initial state, since an earlier text may have failed halfway
  // through.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string in(bytes);
  char* in_ptr = in.data();
  std::size_t in_left = in.size();
  // A Shift-JIS character of one or two bytes is at most three in UTF-8.
  std::string out(in.size() * 3 + 4, '\0');
  char* out_ptr = out.data();
  std::size_t out_left = out.size();
  // Fails on a byte that is no character and also on a lead byte with nothing after it, so text
  // cut inside a character does not pass as Shift-JIS.
  if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1)) {
    return std::nullopt;
  }
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace

std::string ReplacingInvalidUtf8(std::string_view bytes) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = Utf8SequenceLength(bytes, at);
    if (length == 0) {
      out += kReplacement;
      // Moves on by one byte, not a whole sequence, so a valid character right after a bad lead
      // byte is kept.
      ++at;
    } else {
      out.append(bytes.substr(at, length));
      at += length;
    }
  }
  return out;
}

std::string FileNameText(std::string_view bytes) {
  if (IsUtf8(bytes)) return std::string(bytes);
  const iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd != kNoConverter) {
    std::optional<std::string> text = Converted(cd, bytes);
    iconv_close(cd);
    if (text) return *std::move(text);
  }
  return ReplacingInvalidUtf8(bytes);
}

bool IsUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = Utf8SequenceLength(bytes, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

struct TextDecoder::Converter {
  iconv_t cd = kNoConverter;
  ~Converter() {
    if (cd != kNoConverter) iconv_close(cd);
  }
};

TextDecoder::TextDecoder() = default;
// Defined here, where Converter is complete, because unique_ptr needs the whole type to delete it.
TextDecoder::~TextDecoder() = default;

std::string TextDecoder::ToUtf8(std::string_view bytes) {
  if (IsUtf8(bytes)) return std::string(bytes);
  // Has to come before the Shift-JIS attempt, which would accept 0xB5 as half-width katakana.
  if (OnlyLatinSymbols(bytes)) return Latin1ToUtf8(bytes);
  if (auto text = Cp932ToUtf8(bytes)) return *std::move(text);
  // Cannot fail, as each byte value maps to one code point, so any line yields text.
  return Latin1ToUtf8(bytes);
}

std::optional<std::string> TextDecoder::Cp932ToUtf8(std::string_view bytes) {
  if (!cp932_) {
    cp932_ = std::make_unique<Converter>();
    cp932_->cd = iconv_open("UTF-8", "CP932");
  }
  // A failed open stays recorded in cp932_, so it is not tried again for each line; ToUtf8 then
  // falls back to Latin-1.
  if (cp932_->cd == kNoConverter) return std::nullopt;
  return Converted(cp932_->cd, bytes);
}

}  // namespace tomvela::analysis
