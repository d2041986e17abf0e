// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop program's own options, read before any window is made:
//   tomvela [--lang ja|en] [Qt's options such as -platform NAME or -style NAME]
//           [--analyze FILE... [--eps NUMBER|MATERIAL] [--area MM2] [--temperature K]
//                              [--area-sigma FRACTION] [--eps-sigma FRACTION]
//                              [--frequency HZ]]
//   tomvela -h | --help | --version
// --analyze opens the files in the analysis window at start; its options mean
// what tomvela-cli's do (the file's values unless given). The options are
// read by the loop tomvela-cli reads its own with (core/text/option_loop.h).
// Its texts are in the language of Translate() (core/language/translation.h).

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/analysis.h"
#include "core/language/language.h"

namespace tomvela::app {

struct GuiCommandLine {
  enum class Action { kRun, kHelp, kVersion, kUsageError };
  Action action = Action::kRun;
  std::optional<Language> language;  // --lang
  std::string error;                 // with kUsageError
  // --analyze's files (none: the program starts as it always does) and
  // --eps (permittivity and material), --area, --temperature, --area-sigma,
  // --eps-sigma, --frequency.
  std::vector<std::string> analyze_files;
  analysis::AnalysisSettings analyze_options;
};

// arguments without the program's name. Qt's options pass, with their values.
//   {}                     -> kRun
//   {"--lang", "en"}       -> kRun, kEnglish      {"--lang=ja"} -> kRun, kJapanese
//   {"-h"}                 -> kHelp               {"--version"} -> kVersion
//   {"-style", "fusion"}   -> kRun
//   {"--bogus"}            -> kUsageError "不明なオプションです: --bogus"
//   {"--lang", "fr"}       -> kUsageError "--lang には ja か en を指定して下さい: fr"
//   {"--analyze", "a.txt", "b.csv", "--eps", "si"}
//                          -> kRun, files {a.txt, b.csv}, permittivity 11.7, material "Si"
//   {"--analyze", "a.txt", "--area=-1"}
//                          -> kUsageError "--area には正の数を指定して下さい: -1"
//   {"--eps", "10"}        -> kUsageError "--eps は --analyze とともに指定して下さい"
//   {"--analyze", "a.txt", "--area-sigma", "1"}
//                          -> kUsageError "--area-sigma には 0 以上 1 未満の数を指定して下さい: 1"
GuiCommandLine ParseGuiCommandLine(const std::vector<std::string>& arguments);

// The program's name as it was started: argv[0]'s file name.
//   "/usr/bin/tomvela" -> "tomvela"      "" -> "tomvela"
std::string ProgramName(std::string_view argv0);

// Sets the language (--lang, else the locale's) and answers --help and
// --version on out and a usage error on err. Returns the exit status when
// the program should end here (0 after help or version, 2 after a usage
// error), nullopt when it should go on to open its window.
// parsed, when given, gets the options read (for a kRun: the files to open).
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err, GuiCommandLine* parsed = nullptr);

}  // namespace tomvela::app
