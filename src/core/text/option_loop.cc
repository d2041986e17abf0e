// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/option_loop.h"

#include "core/language/language.h"

namespace tomvela {

std::string UnknownOption(std::string_view argument) {
  // The argument goes in after translation, so the lookup key stays the constant text whatever the
  // user typed.
  return Substitute(Translate(TOMVELA_TRANSLATE_NOOP("Core", "不明なオプションです: %1")),
                    {argument});
}

std::string MissingValue(std::string_view name) {
  return Substitute(Translate(TOMVELA_TRANSLATE_NOOP("Core", "%1 には値が必要です")), {name});
}

std::string ReadLanguageOption(std::string_view value, std::optional<Language>& language) {
  // Assigned before the check, so a rejected value also clears a language set by an earlier
  // --lang.
  language = ParseLanguageOption(value);
  if (language) return "";
  return Substitute(
      Translate(TOMVELA_TRANSLATE_NOOP("Core", "--lang には ja か en を指定して下さい: %1")),
      {value});
}

}  // namespace tomvela
