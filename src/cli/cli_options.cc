#include "cli/cli_options.h"

#include <map>

namespace tomvela::cli {

const char* const kUsage =
    "usage: tomvela-cli --nd TEXT --eps TEXT --vd TEXT --area TEXT [--start TEXT] [--end TEXT]\n"
    "                   [--step TEXT] [--cv FILE] [--inv FILE] [--cv-picture FILE] "
    "[--inv-picture FILE]\n"
    "       tomvela-cli --open DATAFILE [--start TEXT] [--end TEXT] [--step TEXT] [--cv FILE]\n"
    "                   [--inv FILE] [--cv-picture FILE] [--inv-picture FILE]\n"
    "       tomvela-cli --help | --version\n";

namespace {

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
  };
}

std::string MissingParameter(const Options& o) {
  if (o.open_file) return "";
  if (!o.nd) return "--nd is required";
  if (!o.eps) return "--eps is required";
  if (!o.vd) return "--vd is required";
  if (!o.area) return "--area is required";
  return "";
}

}  // namespace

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
    if (name == "--help" || name == "-h") { o.help = true; continue; }
    if (name == "--version") { o.version = true; continue; }
    const bool known = texts.count(name) > 0 || optionals.count(name) > 0;
    if (!known) {
      parsed.error = "unknown option: " + arguments[i];
      return parsed;
    }
    if (!value) {
      if (i + 1 >= arguments.size()) {
        parsed.error = "option " + name + " needs a value";
        return parsed;
      }
      value = arguments[++i];
    }
    if (auto t = texts.find(name); t != texts.end()) *t->second(o) = *value;
    else *optionals.at(name)(o) = *value;
  }
  if (!o.help && !o.version) parsed.error = MissingParameter(o);
  return parsed;
}

}  // namespace tomvela::cli
