// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The English texts of translations/tomvela_en.ts, generated at build time
// (cmake/TranslationTable.cmake) into translation_table.cc.

#include <cstddef>
#include <span>
#include <string_view>

namespace tomvela {

struct TranslatedText {
  std::string_view context;
  std::string_view source;       // Japanese
  std::string_view translation;  // English
};

std::span<const TranslatedText> EnglishTexts();

}  // namespace tomvela
