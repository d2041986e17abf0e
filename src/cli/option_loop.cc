// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/option_loop.h"

#include "core/language/language.h"

namespace tomvela::cli {

// Translates first and fills in afterwards, so file names and option texts from the user are never
// looked up as messages.
std::string CliMessage(const char* text, std::initializer_list<std::string_view> arguments) {
  return Substitute(Translate(text, kCliContext), arguments);
}

std::string UnknownOption(std::string_view argument) {
  return CliMessage(TOMVELA_TRANSLATE_NOOP("Cli", "不明なオプションです: %1"), {argument});
}

std::string MissingValue(std::string_view name) {
  return CliMessage(TOMVELA_TRANSLATE_NOOP("Cli", "%1 には値が必要です"), {name});
}

// Returns "" on success. A bad value also clears language, even if an earlier --lang had set it.
std::string ReadLanguageOption(const std::string& value, std::optional<Language>& language) {
  language = ParseLanguageOption(value);
  if (language) return "";
  return CliMessage(TOMVELA_TRANSLATE_NOOP("Cli", "--lang には ja か en を指定して下さい: %1"),
                    {value});
}

}  // namespace tomvela::cli
