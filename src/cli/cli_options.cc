// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_options.h"

#include <utility>

#include "cli/cli_message.h"
#include "cli/same_file.h"
#include "core/language/language.h"
#include "core/text/text.h"

namespace tomvela::cli {

namespace {

using Rule = OptionRule<Options>;

// Reads the arguments into Options and checks that they fit together. The table ties each spelling
// to the member it fills, and the shared OptionLoop does the reading. ParseOptions then looks for
// missing parameters, clashing outputs and picture settings in that order, and the first stage
// with an error supplies the message.
constexpr Rule kRules[] = {
    {"--help", &Options::help},
    {"-h", &Options::help},
    {"--version", &Options::version},
    {"--start", &Options::start},
    {"--end", &Options::end},
    {"--step", &Options::step},
    {"--nd", &Options::nd},
    {"--eps", &Options::eps},
    {"--vd", &Options::vd},
    {"--area", &Options::area},
    {"--cv", &Options::cv_file},
    {"--inv", &Options::inv_file},
    {"--cv-picture", &Options::cv_picture},
    {"--inv-picture", &Options::inv_picture},
    {"--open", &Options::open_file},
    {"--lang", &Options::lang},
    {"--picture-size", &Options::picture_size},
    {"--dpi", &Options::dpi},
    {"--picture-format", &Options::picture_format},
};

// Names only the first parameter that is missing, in the order tested. With --open none of the
// four is required on the command line.
std::string MissingParameter(const Options& o) {
  if (o.open_file) return "";
  constexpr const char* kRequired = TOMVELA_TRANSLATE_NOOP("Cli", "%1 を指定して下さい");
  if (!o.nd) return CliMessage(kRequired, {"--nd"});
  if (!o.eps) return CliMessage(kRequired, {"--eps"});
  if (!o.vd) return CliMessage(kRequired, {"--vd"});
  if (!o.area) return CliMessage(kRequired, {"--area"});
  return "";
}

// Each output option must name a file of its own: two writes to one file
// would leave it holding either. Both logs may go to standard output ("-"),
// one after the other; a picture there must be alone.
std::string OutputClash(const Options& o) {
  // The order matters: the two logs must stay at indexes 0 and 1, because the test for standard
  // output below tells logs from pictures by index.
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
      // As j is greater than i, j >= 2 means that at least one of the pair is a picture. --cv -
      // with --inv - gives j = 1 and passes; --cv - with --cv-picture - gives j = 2 and is
      // refused.
      if (both_standard_output ? j >= 2 : SameFile(**first, **second)) {
        return CliMessage(
            TOMVELA_TRANSLATE_NOOP("Cli", "%1 と %2 が同じファイルを指しています: %3"),
            {first_name, second_name, **first});
      }
    }
  }
  return "";
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  parsed.error = OptionLoop<Options>{kRules, nullptr, nullptr}.Read(arguments, o);
  if (!parsed.error.empty()) return parsed;
  // Help and version need no parameters, so they leave before the checks that would demand --nd
  // and the rest.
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
