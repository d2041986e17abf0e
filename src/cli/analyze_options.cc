// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/analyze_options.h"

#include <map>
#include <utility>

#include "cli/cli_options.h"
#include "cli/same_file.h"
#include "core/language/language.h"

namespace tomvela::cli {
namespace {

using Field = std::optional<std::string>* (*)(AnalyzeOptions&);
using TextField = std::string* (*)(AnalyzeOptions&);

const std::map<std::string, Field>& OptionalFields() {
  static const std::map<std::string, Field> fields = {
      {"--eps", [](AnalyzeOptions& o) { return &o.eps; }},
      {"--area", [](AnalyzeOptions& o) { return &o.area; }},
      {"--temperature", [](AnalyzeOptions& o) { return &o.temperature; }},
      {"--from", [](AnalyzeOptions& o) { return &o.from; }},
      {"--to", [](AnalyzeOptions& o) { return &o.to; }},
      {"--nc", [](AnalyzeOptions& o) { return &o.nc; }},
      {"--profile", [](AnalyzeOptions& o) { return &o.profile; }},
      {"--summary", [](AnalyzeOptions& o) { return &o.summary; }},
      {"--lang", [](AnalyzeOptions& o) { return &o.lang; }},
  };
  return fields;
}

const std::map<std::string, TextField>& TextFields() {
  static const std::map<std::string, TextField> fields = {
      {"--voltage-column", [](AnalyzeOptions& o) { return &o.voltage_column; }},
      {"--capacitance-column", [](AnalyzeOptions& o) { return &o.capacitance_column; }},
      {"--capacitance-unit", [](AnalyzeOptions& o) { return &o.capacitance_unit; }},
  };
  return fields;
}

bool IsOption(const std::string& argument) { return argument.rfind("--", 0) == 0; }

// The usage errors share their texts with the normal mode's (cli_options.cc).
std::string Message(const char* text, std::initializer_list<std::string_view> arguments) {
  return Substitute(Translate(text, kCliContext), arguments);
}

// Each output must be a file of its own, and none may be a measured file:
// writing it would replace the measurement. Checked before anything is read.
std::string OutputClash(const AnalyzeOptions& o) {
  const std::pair<const char*, const std::optional<std::string>*> outputs[] = {
      {"--profile", &o.profile},
      {"--summary", &o.summary},
  };
  for (const auto& [name, output] : outputs) {
    if (!*output || **output == "-") continue;
    for (const std::string& file : o.files) {
      if (SameFile(**output, file)) {
        return Message(TOMVELA_TRANSLATE_NOOP("Cli", "%1 が測定ファイルを指しています: %2"),
                       {name, **output});
      }
    }
  }
  if (o.profile && o.summary && SameFile(*o.profile, *o.summary)) {
    return Message(TOMVELA_TRANSLATE_NOOP("Cli", "%1 と %2 が同じファイルを指しています: %3"),
                   {"--profile", "--summary", *o.profile});
  }
  return "";
}

}  // namespace

bool IsAnalyzeCommand(const std::vector<std::string>& arguments) {
  for (const std::string& a : arguments) {
    if (a == "--analyze") return true;
  }
  return false;
}

ParsedAnalyzeOptions ParseAnalyzeOptions(const std::vector<std::string>& arguments) {
  ParsedAnalyzeOptions parsed;
  AnalyzeOptions& o = parsed.options;
  bool taking_files = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    if (!IsOption(name) && name != "-h") {
      if (!taking_files) {
        parsed.error = Message(TOMVELA_TRANSLATE_NOOP("Cli", "余分な引数です: %1"), {name});
        return parsed;
      }
      o.files.push_back(name);
      continue;
    }
    taking_files = false;
    std::optional<std::string> value;
    if (auto equals = name.find('='); equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    if (name == "--analyze") {
      taking_files = true;
      continue;
    }
    if (name == "--json") {
      o.json = true;
      continue;
    }
    if (name == "--help" || name == "-h") {
      o.help = true;
      continue;
    }
    const auto optional_field = OptionalFields().find(name);
    const auto text_field = TextFields().find(name);
    if (optional_field == OptionalFields().end() && text_field == TextFields().end()) {
      parsed.error =
          Message(TOMVELA_TRANSLATE_NOOP("Cli", "不明なオプションです: %1"), {arguments[i]});
      return parsed;
    }
    if (!value) {
      if (i + 1 >= arguments.size()) {
        parsed.error = Message(TOMVELA_TRANSLATE_NOOP("Cli", "%1 には値が必要です"), {name});
        return parsed;
      }
      value = arguments[++i];
    }
    if (optional_field != OptionalFields().end())
      *optional_field->second(o) = *value;
    else
      *text_field->second(o) = *value;
    if (name == "--lang") {
      parsed.error = ReadLanguageOption(*value, o.language);
      if (!parsed.error.empty()) return parsed;
    }
  }
  if (o.help) return parsed;
  if (o.files.empty())
    parsed.error = Message(
        TOMVELA_TRANSLATE_NOOP("Cli", "--analyze には 1 つ以上のファイルを指定して下さい"), {});
  else
    parsed.error = OutputClash(o);
  return parsed;
}

}  // namespace tomvela::cli
