// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_message.h"

#include "core/language/language.h"

namespace tomvela::cli {

// Translates the pattern first and then fills in the arguments, which are themselves not
// translated.
std::string CliMessage(const char* text, std::initializer_list<std::string_view> arguments) {
  return Substitute(Translate(text, kCliContext), arguments);
}

}  // namespace tomvela::cli
