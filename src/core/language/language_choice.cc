// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/language/language_choice.h"

#include <cstdlib>

namespace tomvela {
namespace {

// "ja_JP.UTF-8@x" -> "ja"
std::string_view LanguageCode(std::string_view locale) {
  // Without a separator find_first_of gives npos, and substr then keeps the whole text: "ja" stays
  // "ja".
  return locale.substr(0, locale.find_first_of("_.@"));
}

bool IsNoLanguage(std::string_view locale) {
  const std::string_view code = LanguageCode(locale);
  // Compares the code alone, so "C.UTF-8" counts as C.
  return code.empty() || code == "C" || code == "POSIX";
}

std::optional<Language> Known(std::string_view locale) {
  const std::string_view code = LanguageCode(locale);
  if (code == "ja") return Language::kJapanese;
  if (code == "en") return Language::kEnglish;
  return std::nullopt;
}

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  // getenv returns null for an unset variable, and a string_view must not be built from a null
  // pointer.
  return value ? std::string_view(value) : std::string_view();
}

}  // namespace

Language LanguageOf(const LocaleVariables& v) {
  std::string_view locale = v.lc_all;
  if (locale.empty()) locale = v.lc_messages;
  if (locale.empty()) locale = v.lang;
  // Must come before the list is read, or LANGUAGE would override a C locale.
  if (IsNoLanguage(locale)) return Language::kJapanese;
  for (std::string_view list = v.language; !list.empty();) {
    const std::size_t colon = list.find(':');
    if (const auto language = Known(list.substr(0, colon))) return *language;
    // The last entry has no colon, so the list is emptied by hand; npos + 1 would wrap to 0 and
    // repeat that entry forever. "fr:ja" passes over "fr", leaves "ja" and returns Japanese. Empty
    // entries match nothing and are passed over.
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  return Known(locale).value_or(Language::kEnglish);
}

Language EnvironmentLanguage() {
  return LanguageOf(
      {Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"), Variable("LANGUAGE")});
}

std::optional<Language> ParseLanguageOption(std::string_view value) {
  // Compared whole, unlike a locale: "ja_JP" is refused here.
  if (value == "ja") return Language::kJapanese;
  if (value == "en") return Language::kEnglish;
  return std::nullopt;
}

}  // namespace tomvela
