// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The reading of tomvela-cli's options, for both of its modes: each mode
// gives a table of its options and where each one's value goes.
//
// An option is "--name value" or "--name=value"; a flag ("--json") takes no
// value (a "=value" after it is ignored). --lang's value is checked as soon
// as it is read (ReadLanguageOption), so its error is the first. An argument
// that does not start with "--" (other than "-h") goes to positional, if
// the mode takes such arguments; otherwise it is an unknown option. after
// is told each option's name once it is read.
//   table {{"--nd", &O::nd}, {"--json", &O::json}}
//   {"--nd", "1", "--json"}  -> nd "1", json true, ""
//   {"--nd=1"}               -> nd "1", ""
//   {"--nd"}                 -> "--nd には値が必要です"
//   {"--xyz=1"}              -> "不明なオプションです: --xyz=1"
// The errors are in the language of Translate().

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/language/language.h"

namespace tomvela::cli {

template <typename Options>
struct OptionRule {
  std::string_view name;
  // A flag, a text, a text that may be missing, or nothing to set (the mode
  // acts on it in after).
  std::variant<std::monostate, bool Options::*, std::string Options::*,
               std::optional<std::string> Options::*>
      target;
};

// A usage error's text of tomvela-cli, translated, with its arguments in.
std::string CliMessage(const char* text, std::initializer_list<std::string_view> arguments);
std::string UnknownOption(std::string_view argument);
std::string MissingValue(std::string_view name);

// --lang's value into language, or the usage error (both modes read it so):
//   "en" -> language kEnglish, ""
//   "fr" -> language nullopt, "--lang には ja か en を指定して下さい: fr"
std::string ReadLanguageOption(const std::string& value, std::optional<Language>& language);

template <typename Options>
struct OptionLoop {
  std::span<const OptionRule<Options>> rules;
  std::function<std::string(const std::string& argument)> positional;  // "" or the usage error
  std::function<void(std::string_view name)> after;

  // The usage error, or "" when every argument was read into options.
  std::string Read(const std::vector<std::string>& arguments, Options& options) const {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      const std::string& argument = arguments[i];
      if (positional && !argument.starts_with("--") && argument != "-h") {
        if (std::string error = positional(argument); !error.empty()) return error;
        continue;
      }
      std::string name = argument;
      std::optional<std::string> value;
      if (auto equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
        value = name.substr(equals + 1);
        name.resize(equals);
      }
      const OptionRule<Options>* rule = Find(name);
      if (!rule) return UnknownOption(argument);
      if (const auto flag = std::get_if<bool Options::*>(&rule->target)) {
        options.*(*flag) = true;
      } else if (!std::holds_alternative<std::monostate>(rule->target)) {
        if (!value) {
          if (i + 1 >= arguments.size()) return MissingValue(name);
          value = arguments[++i];
        }
        if (const auto text = std::get_if<std::string Options::*>(&rule->target))
          options.*(*text) = *value;
        else
          options.*std::get<std::optional<std::string> Options::*>(rule->target) = *value;
        if (name == "--lang") {
          if (std::string error = ReadLanguageOption(*value, options.language); !error.empty())
            return error;
        }
      }
      if (after) after(name);
    }
    return "";
  }

 private:
  const OptionRule<Options>* Find(std::string_view name) const {
    for (const OptionRule<Options>& rule : rules) {
      if (rule.name == name) return &rule;
    }
    return nullptr;
  }
};

}  // namespace tomvela::cli
