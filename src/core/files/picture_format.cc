// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/picture_format.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tomvela {
namespace {

// Turns a path or a bare format name into a format through one lookup table, and a format back
// into its extension. An unknown name gives nullopt, which the path lookup turns into kBmp.
constexpr std::array<std::pair<std::string_view, PictureFormat>, 5> kNames = {{
    {"bmp", PictureFormat::kBmp},
    {"png", PictureFormat::kPng},
    {"svg", PictureFormat::kSvg},
    {"pdf", PictureFormat::kPdf},
    {"csv", PictureFormat::kCsv},
}};

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  const auto lower = [](char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
  };
  // The four-iterator form also compares lengths, so "pn" or an empty name never matches "png".
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::optional<PictureFormat> PictureFormatNamed(std::string_view name) {
  for (const auto& [text, format] : kNames) {
    if (EqualIgnoringAsciiCase(name, text)) return format;
  }
  return std::nullopt;
}

PictureFormat PictureFormatOf(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos || dot == 0) return PictureFormat::kBmp;
  // Only the text after the last dot counts: "cv.png.bak" looks up "bak", and "cv." an empty name;
  // both end as kBmp.
  return PictureFormatNamed(name.substr(dot + 1)).value_or(PictureFormat::kBmp);
}

std::string_view ExtensionOf(PictureFormat format) {
  switch (format) {
    case PictureFormat::kPng:
      return ".png";
    case PictureFormat::kSvg:
      return ".svg";
    case PictureFormat::kPdf:
      return ".pdf";
    case PictureFormat::kCsv:
      return ".csv";
    // Leaves the switch for the shared return, which also covers a value outside the enumerators.
    case PictureFormat::kBmp:
      break;
  }
  return ".bmp";
}

}  // namespace tomvela
