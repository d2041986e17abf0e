#include "cli/cli_options.h"

#include <filesystem>
#include <map>
#include <utility>

namespace tomvela::cli {

const char* const kUsage =
    "usage: tomvela-cli --nd TEXT --eps TEXT --vd TEXT --area TEXT [--start TEXT] [--end TEXT]\n"
    "                   [--step TEXT] [--cv FILE] [--inv FILE] [--cv-picture FILE] "
    "[--inv-picture FILE]\n"
    "       tomvela-cli --open DATAFILE [--start TEXT] [--end TEXT] [--step TEXT] [--cv FILE]\n"
    "                   [--inv FILE] [--cv-picture FILE] [--inv-picture FILE]\n"
    "       tomvela-cli --analyze FILE... [--eps TEXT] [--area MM2] [--temperature K] [--from V]\n"
    "                   [--to V] [--voltage-column NAME] [--capacitance-column NAME]\n"
    "                   [--capacitance-unit UNIT] [--nc CM3] [--profile OUT] [--summary OUT.csv]\n"
    "                   [--json]\n"
    "       tomvela-cli --help | --version\n"
    "--analyze --eps takes a number or a material: Si 11.7, Ge 16.2, GaAs 12.9, GaP 11.1,\n"
    "  InP 12.5, GaN 8.9 (static, 300 K; Levinshtein, Rumyantsev, Shur, Handbook Series on\n"
    "  Semiconductor Parameters, World Scientific 1996/1999, as in the Ioffe NSM archive)\n";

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

// Two names of one file: the same text, or paths that lead to the same place
// ("out.txt" and "./out.txt", or a link and its target).
bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::equivalent(a, b, error)) return true;
  // Files not made yet: compare the full paths they would have.
  const auto full_path = [&error](const std::string& path) {
    return fs::weakly_canonical(fs::absolute(path, error), error);
  };
  const fs::path full_a = full_path(a);
  if (error) return false;
  const fs::path full_b = full_path(b);
  return !error && full_a == full_b;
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
        return std::string(first_name) + " and " + second_name + " name the same file: " +
               **first;
      }
    }
  }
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
  if (o.help || o.version) return parsed;
  parsed.error = MissingParameter(o);
  if (parsed.error.empty()) parsed.error = OutputClash(o);
  return parsed;
}

}  // namespace tomvela::cli
