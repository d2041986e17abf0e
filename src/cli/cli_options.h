// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line of tomvela-cli.
//   tomvela-cli --nd TEXT --eps TEXT --vd TEXT --area TEXT [--start TEXT]
//               [--end TEXT] [--step TEXT] [--cv FILE] [--inv FILE]
//               [--cv-picture FILE] [--inv-picture FILE] [--picture-size WxHin|WxHpx]
//               [--dpi N] [--picture-format bmp|png|svg|pdf|csv]
//   tomvela-cli --open DATAFILE [parameter and sweep options as above]
//   [--lang ja|en] with any of them; --help lists every option (option_help.h).
// Every option takes the next argument as its value, whatever it starts with
// ("--start -10"); "--start=-10" works too. FILE "-" is standard output. Two
// output options naming one file are a usage error, except both logs on
// standard output, which are written one after the other. A picture's format
// follows its file name's extension (.png, .svg, .pdf, .csv; any other is a
// bitmap); on standard output it is --picture-format's (picture_options.h).

#include <optional>
#include <string>
#include <vector>

#include "cli/picture_options.h"
#include "core/language/language.h"

namespace tomvela::cli {

struct Options {
  std::optional<std::string> nd, eps, vd, area;
  std::string start = "-10", end = "0.59", step = "0.1";  // the settings window's texts
  std::optional<std::string> cv_file, inv_file;           // "-" is standard output
  std::optional<std::string> cv_picture, inv_picture;     // "-" is standard output
  std::optional<std::string> open_file;
  std::optional<std::string> lang;   // --lang as given
  std::optional<Language> language;  // and as understood
  std::optional<std::string> picture_size, dpi, picture_format;
  PictureOptions picture;  // read from the three texts above
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // a usage error when not empty, in the language of Translate()
};

// The options, or the first usage error:
//   {"--nd", "1", "--lang", "fr"} -> error "--lang には ja か en を指定して下さい: fr"
ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

// parse(arguments), read again in the language --lang chose, if it chose
// one, so that its errors are in that language (an error before --lang is
// read stays in the locale's). Sets the language of Translate().
template <typename Parsed>
Parsed ParseInChosenLanguage(Parsed (*parse)(const std::vector<std::string>&),
                             const std::vector<std::string>& arguments) {
  Parsed parsed = parse(arguments);
  if (parsed.options.language) {
    SetLanguage(*parsed.options.language);
    parsed = parse(arguments);
  }
  return parsed;
}

}  // namespace tomvela::cli
