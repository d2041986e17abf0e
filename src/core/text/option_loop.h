// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The reading of a command line's options, for tomvela-cli's two modes and
// the desktop program alike: each gives a table of its options and where
// each one's value goes.
//
// An option is "--name value" or "--name=value"; a flag ("--json") takes no
// value (a "=value" after it is ignored, or, with flag_values_ignored off,
// makes the argument one the table does not know). --lang's value is checked
// as soon as it is read (ReadLanguageOption), so its error is the first; the
// Options type therefore has a std::optional<Language> language. An argument
// that does not start with "--" (other than "-h") goes to positional, if the
// mode takes such arguments. An argument the table does not know goes to
// unknown, which answers what becomes of it (UnknownAnswer); without unknown
// it is an error. after is told each option's name once it is read.
//   table {{"--nd", &O::nd}, {"--json", &O::json}}
//   {"--nd", "1", "--json"}  -> nd "1", json true, ""
//   {"--nd=1"}               -> nd "1", ""
//   {"--nd"}                 -> "--nd には値が必要です"
//   {"--xyz=1"}              -> "不明なオプションです: --xyz=1"
//   unknown answering kSkipWithValue for "-style":
//   {"-style", "fusion", "--json"} -> json true, ""
// The errors are in the language of Translate().

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/language/language.h"

namespace tomvela {

// Reads an option's value into options: "" or the usage error.
//   ("--area", "-1", options) -> "--area には正の数を指定して下さい: -1"
template <typename Options>
using OptionReader = std::string (*)(std::string_view name, std::string_view value,
                                     Options& options);

template <typename Options>
struct OptionRule {
  std::string_view name;
  // A flag, a text, a text that may be missing, a value read and checked by
  // a function of the program, or nothing to set (the mode acts on it in
  // after).
  std::variant<std::monostate, bool Options::*, std::string Options::*,
               std::optional<std::string> Options::*, OptionReader<Options>>
      target;
};

// What becomes of an argument the table does not know.
enum class UnknownAnswer {
  kError,          // the usage error "不明なオプションです: ARGUMENT"
  kSkip,           // passed over (the program has taken it); the reading goes on
  kSkipWithValue,  // passed over with the argument after it ("-platform offscreen")
  kStop,           // the reading ends before it, without an error
};

// The usage errors of every command line, translated, with their arguments in.
std::string UnknownOption(std::string_view argument);
std::string MissingValue(std::string_view name);

// --lang's value into language, or the usage error (every command line reads it so):
//   "en" -> language kEnglish, ""
//   "fr" -> language nullopt, "--lang には ja か en を指定して下さい: fr"
std::string ReadLanguageOption(std::string_view value, std::optional<Language>& language);

template <typename Options>
struct OptionLoop {
  std::span<const OptionRule<Options>> rules;
  std::function<std::string(const std::string& argument)> positional = {};  // "" or the usage error
  std::function<void(std::string_view name)> after = {};
  std::function<UnknownAnswer(const std::string& argument)> unknown = {};
  bool flag_values_ignored = true;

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
      const OptionRule<Options>* rule = Find(name, value.has_value());
      if (!rule) {
        switch (unknown ? unknown(argument) : UnknownAnswer::kError) {
          case UnknownAnswer::kError:
            return UnknownOption(argument);
          case UnknownAnswer::kSkipWithValue:
            ++i;
            continue;
          case UnknownAnswer::kSkip:
            continue;
          case UnknownAnswer::kStop:
            return "";
        }
      }
      if (const auto flag = std::get_if<bool Options::*>(&rule->target)) {
        options.*(*flag) = true;
      } else if (!std::holds_alternative<std::monostate>(rule->target)) {
        if (!value) {
          if (i + 1 >= arguments.size()) return MissingValue(name);
          value = arguments[++i];
        }
        if (std::string error = Take(*rule, name, *value, options); !error.empty()) return error;
      }
      if (after) after(name);
    }
    return "";
  }

 private:
  static bool TakesValue(const OptionRule<Options>& rule) {
    return !std::holds_alternative<std::monostate>(rule.target) &&
           !std::holds_alternative<bool Options::*>(rule.target);
  }

  const OptionRule<Options>* Find(std::string_view name, bool with_value) const {
    for (const OptionRule<Options>& rule : rules) {
      if (rule.name != name) continue;
      if (with_value && !flag_values_ignored && !TakesValue(rule)) return nullptr;
      return &rule;
    }
    return nullptr;
  }

  // The value into the rule's target; "" or the usage error.
  static std::string Take(const OptionRule<Options>& rule, const std::string& name,
                          const std::string& value, Options& options) {
    if (const auto text = std::get_if<std::string Options::*>(&rule.target)) {
      options.*(*text) = value;
    } else if (const auto maybe = std::get_if<std::optional<std::string> Options::*>(&rule.target)) {
      options.*(*maybe) = value;
    } else {
      return std::get<OptionReader<Options>>(rule.target)(name, value, options);
    }
    if (name == "--lang") return ReadLanguageOption(value, options.language);
    return "";
  }
};

}  // namespace tomvela
