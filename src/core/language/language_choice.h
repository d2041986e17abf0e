// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which language the programs speak: the --lang option when given, otherwise
// the locale's, read the way gettext reads it. Japanese when no language is
// set or the locale is C/POSIX; English under any other language's locale.

#include <optional>
#include <string_view>

#include "core/language/translation.h"

namespace tomvela {

// The environment's locale variables; an unset one is empty.
struct LocaleVariables {
  std::string_view lc_all = {}, lc_messages = {}, lang = {}, language = {};
};

// The first non-empty of LC_ALL, LC_MESSAGES and LANG is the locale. A C or
// POSIX locale (or none) means Japanese, and LANGUAGE is ignored as gettext
// ignores it then. Otherwise the first entry of the colon-separated LANGUAGE
// list that is Japanese or English decides; failing that, the locale's
// language does.
//   {}                                       -> kJapanese
//   {.lang = "C.UTF-8"}                      -> kJapanese
//   {.lang = "ja_JP.UTF-8"}                  -> kJapanese
//   {.lang = "de_DE.UTF-8"}                  -> kEnglish
//   {.lc_all = "en_US", .lang = "ja_JP"}     -> kEnglish
//   {.lang = "de_DE", .language = "fr:ja"}   -> kJapanese
//   {.lang = "C", .language = "en"}          -> kJapanese
Language LanguageOf(const LocaleVariables& variables);

// LanguageOf the running process's environment.
Language EnvironmentLanguage();

// The value of --lang: "ja" or "en"; anything else is nullopt.
std::optional<Language> ParseLanguageOption(std::string_view value);

}  // namespace tomvela
