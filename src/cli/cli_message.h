// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A usage error's or a note's text of tomvela-cli, translated in the tool's
// context, with its arguments in:
//   CliMessage("%1 を指定して下さい", {"--nd"}) -> "--nd を指定して下さい"
//                                                 ("--nd is required" in English)
// The options themselves are read by the shared loop (core/text/option_loop.h).

#include <initializer_list>
#include <string>
#include <string_view>

namespace tomvela::cli {

std::string CliMessage(const char* text, std::initializer_list<std::string_view> arguments);

}  // namespace tomvela::cli
