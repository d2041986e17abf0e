// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_options.h"

#include <map>
#include <utility>

#include "cli/same_file.h"
#include "core/language/language.h"

namespace tomvela::cli {

namespace {

std::string_view Tr(const char* text) { return Translate(text, kCliContext); }

std::string Message(const char* text, std::initializer_list<std::string_view> arguments) {
  return Substitute(Tr(text), arguments);
}

std::map<std::string, std::string* (*)(Options&)> TextOptions() {
  return {
      {"--start", [](Options& o) { return &o.start; }},
      {"--end", [](Options& o) { return &o.end; }},
      {"--step", [](Options& o) { return &o.step; }},
  };
}

std::map<std::string, std::optional<std::string>* (*)(Options&)> OptionalOptions() {
  return {
      {"--nd", [](Options& o) { return &o.nd; }},
      {"--eps", [](Options& o) { return &o.eps; }},
      {"--vd", [](Options& o) { return &o.vd; }},
      {"--area", [](Options& o) { return &o.area; }},
      {"--cv", [](Options& o) { return &o.cv_file; }},
      {"--inv", [](Options& o) { return &o.inv_file; }},
      {"--cv-picture", [](Options& o) { return &o.cv_picture; }},
      {"--inv-picture", [](Options& o) { return &o.inv_picture; }},
      {"--open", [](Options& o) { return &o.open_file; }},
      {"--lang", [](Options& o) { return &o.lang; }},
      {"--picture-size", [](Options& o) { return &o.picture_size; }},
      {"--dpi", [](Options& o) { return &o.dpi; }},
      {"--picture-format", [](Options& o) { return &o.picture_format; }},
  };
}

std::string MissingParameter(const Options& o) {
  if (o.open_file) return "";
  constexpr const char* kRequired = TOMVELA_TRANSLATE_NOOP("Cli", "%1 を指定して下さい");
  if (!o.nd) return Message(kRequired, {"--nd"});
  if (!o.eps) return Message(kRequired, {"--eps"});
  if (!o.vd) return Message(kRequired, {"--vd"});
  if (!o.area) return Message(kRequired, {"--area"});
  return "";
}

// Each output option must name a file of its own: two writes to one file
// would leave it holding either. Both logs may go to standard output ("-"),
// one after the other; a picture there must be alone.
std::string OutputClash(const Options& o) {
  const std::pair<const char*, const std::optional<std::string>*> outputs[] = {
      {"--cv", &o.cv_file},
      {"--inv", &o.inv_file},
      {"--cv-picture", &o.cv_picture},
      {"--inv-picture", &o.inv_picture},
  };
  for (std::size_t i = 0; i < std::size(outputs); ++i) {
    for (std::size_t j = i + 1; j < std::size(outputs); ++j) {
      const auto& [first_name, first] = outputs[i];
      const auto& [second_name, second] = outputs[j];
      if (!*first || !*second) continue;
      const bool both_standard_output = **first == "-" && **second == "-";
      if (both_standard_output ? j >= 2 : SameFile(**first, **second)) {
        return Message(TOMVELA_TRANSLATE_NOOP("Cli", "%1 と %2 が同じファイルを指しています: %3"),
                       {first_name, second_name, **first});
      }
    }
  }
  return "";
}

}  // namespace

std::string ReadLanguageOption(const std::string& value, std::optional<Language>& language) {
  language = ParseLanguageOption(value);
  if (language) return "";
  return Message(TOMVELA_TRANSLATE_NOOP("Cli", "--lang には ja か en を指定して下さい: %1"),
                 {value});
}

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  const auto texts = TextOptions();
  const auto optionals = OptionalOptions();
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::optional<std::string> value;
    if (auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    if (name == "--help" || name == "-h") {
      o.help = true;
      continue;
    }
    if (name == "--version") {
      o.version = true;
      continue;
    }
    const bool known = texts.count(name) > 0 || optionals.count(name) > 0;
    if (!known) {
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
    if (auto t = texts.find(name); t != texts.end())
      *t->second(o) = *value;
    else
      *optionals.at(name)(o) = *value;
    if (name == "--lang") {
      parsed.error = ReadLanguageOption(*value, o.language);
      if (!parsed.error.empty()) return parsed;
    }
  }
  if (o.help || o.version) return parsed;
  parsed.error = MissingParameter(o);
  if (parsed.error.empty()) parsed.error = OutputClash(o);
  if (parsed.error.empty()) {
    ParsedPictureOptions picture = ParsePictureOptions(o.picture_size, o.dpi, o.picture_format);
    o.picture = picture.options;
    parsed.error = std::move(picture.error);
  }
  return parsed;
}

}  // namespace tomvela::cli
