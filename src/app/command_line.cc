// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>

#include "core/analysis/analysis.h"
#include "core/language/language.h"
#include "core/text/text.h"
#include "core/version.h"

namespace tomvela::app {
namespace {

// Turns the program's arguments into a GuiCommandLine and answers those that end the program
// before a window opens. AnswerCommandLine sets the language and calls ParseGuiCommandLine, whose
// loop matches kRules, fills a GuiOptions and hands what matches no rule to a lambda that sorts
// out files, Qt's options and unknown ones. CommandOf or UsageError then makes the result. Texts
// are translated at the moment they are built, so SetLanguage must come before the parse whose
// error is to be shown.
std::string_view Tr(const char* text) { return Translate(text, kGuiCommandLineContext); }

// QGuiApplication's and QApplication's own options; those in the first list
// take the next argument as their value. Qt reads "--style" as "-style".
constexpr std::array kQtOptionsWithValue = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin",     "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-style",         "-stylesheet", "-session",
    "-display",     "-geometry",           "-title",         "-name",       "-qmljsdebugger"};
// These stand alone: the argument after one of them is read on its own.
constexpr std::array kQtFlags = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};

template <std::size_t n>
bool IsOneOf(std::string_view name, const std::array<const char*, n>& names) {
  // The string_view on one side makes this a comparison of characters, not of pointers.
  return std::find(names.begin(), names.end(), name) != names.end();
}

// "--style" -> "-style"; "-style=x" and "--style=x" -> "-style"
std::string_view QtName(std::string_view argument) {
  // Only one dash goes, so "---style" becomes "--style" and matches nothing in the lists.
  if (argument.starts_with("--")) argument.remove_prefix(1);
  // Without a "=" find gives npos, and substr then keeps the whole argument.
  return argument.substr(0, argument.find('='));
}

// The usage error; language is the one a --lang read before it chose, for
// the message to be read again in it.
GuiCommandLine UsageError(std::string message, std::optional<Language> language) {
  // Files and analysis options stay at their defaults here, so a usage error carries nothing of
  // what was read before it.
  GuiCommandLine command;
  command.action = GuiCommandLine::Action::kUsageError;
  command.error = std::move(message);
  command.language = language;
  return command;
}

std::string Help(std::string_view program) {
  return Substitute(
      Tr(TOMVELA_TRANSLATE_NOOP(
          "GuiCommandLine",
          "使い方: %1 [オプション]\n"
          "ショットキー接合素子の C-V 特性と 1/C^2-V 特性を計算して描画します。\n"
          "\n"
          "オプション:\n"
          "  --lang ja|en   表示の言語 (既定値: ロケール (LC_ALL, LC_MESSAGES, LANG, LANGUAGE) "
          "による。例: --lang en)\n"
          "  --analyze ファイル...\n"
          "                 測定データのファイルを解析ウィンドウで開く (範囲は自動。"
          "例: --analyze cv-303K.txt cv-323K.txt)\n"
          "  --eps 数値|材料名\n"
          "                 --analyze のファイルの比誘電率 εs (既定値: ファイルの値、なければメイン"
          "ウィンドウの値。材料名は tomvela-cli --help を参照。例: --eps 11.7、--eps GaAs)\n"
          "  --area 数値    --analyze のファイルの電極面積 [mm^2] (既定値: ファイルの値、なければ"
          "メインウィンドウの値。例: --area 0.785)\n"
          "  --temperature 数値\n"
          "                 --analyze のファイルの温度 [K] (既定値: ファイルの値。例: "
          "--temperature 300)\n"
          "  --area-sigma 数値\n"
          "                 --analyze のファイルの電極面積の相対不確かさ f (0 以上 1 未満)。"
          "面積による N の誤差 2 f N を示す (例: --area-sigma 0.05)\n"
          "  --eps-sigma 数値\n"
          "                 --analyze のファイルの比誘電率の相対不確かさ f (0 以上 1 未満)。"
          "比誘電率による N の誤差 f N を示す (例: --eps-sigma 0.1)\n"
          "  --frequency 数値\n"
          "                 --analyze のファイルの測定周波数 [Hz] (既定値: ファイルの周波数の"
          "列、なければ見出しの値。例: --frequency 1E6)\n"
          "  -h, --help     この説明を表示して終了する\n"
          "  --version      バージョンを表示して終了する\n"
          "Qt のオプション (-platform 名前、-style 名前 など) も使えます。\n")),
      {program});
}

// The options as the shared loop reads them; ParseGuiCommandLine makes the
// command of them.
struct GuiOptions {
  bool help = false;
  bool version = false;
  std::string lang;  // --lang as given
  std::optional<Language> language;
  bool analyze = false;
  std::vector<std::string> analyze_files;  // the arguments after --analyze that are no option
  analysis::AnalysisSettings analyze_options;
  std::string analyze_option;  // the last one given, for the error without --analyze
};

// --eps, --area, --temperature, --area-sigma, --eps-sigma or --frequency with its value read into
// options; "" or the error text when the value is refused.
std::string ReadAnalyzeOption(std::string_view name, std::string_view value, GuiOptions& options) {
  // Noted before the value is checked; a later option replaces it, so "--eps 10 --area 1" without
  // --analyze names --area.
  options.analyze_option = name;
  analysis::AnalysisSettings& settings = options.analyze_options;
  // NaN fails the first test and infinity the second; zero is refused as well.
  const auto usable = [](double number) { return number > 0 && std::isfinite(number); };
  if (name == "--eps") {
    // The value may be a number or a material's name: "si" gives 11.7 and the material "Si".
    const std::optional<analysis::Permittivity> eps = analysis::PermittivityOf(value);
    if (!eps || !usable(eps->value)) {
      return Substitute(Tr(TOMVELA_TRANSLATE_NOOP("GuiCommandLine",
                                                  "--eps には正の数か材料名を指定して下さい: %1")),
                        {value});
    }
    settings.permittivity = eps->value;
    if (!eps->material.empty()) settings.material = eps->material;
    return "";
  }
  // The decimal separator is fixed to "." here, not taken from the locale, so one command line
  // reads the same under every locale.
  const ParseResult number = ParseFloat(value, NumberFormat{'.'});
  // The two uncertainties have their own range, in which 0 is allowed and 1 is not, so they must
  // be handled before the test for positive numbers below.
  if (name == "--area-sigma" || name == "--eps-sigma") {
    if (!number || !analysis::ValidRelativeSigma(number.value)) {
      return Substitute(Tr(TOMVELA_TRANSLATE_NOOP("GuiCommandLine",
                                                  "%1 には 0 以上 1 未満の数を指定して下さい: %2")),
                        {name, value});
    }
    (name == "--area-sigma" ? settings.area_sigma : settings.eps_sigma) = number.value;
    return "";
  }
  // Three names are left here, and the last branch of the choice below takes whatever is neither
  // --area nor --temperature. A new option in kRules that uses this function needs its own case,
  // or its value lands in frequency_hz.
  if (!number || !usable(number.value)) {
    return Substitute(
        Tr(TOMVELA_TRANSLATE_NOOP("GuiCommandLine", "%1 には正の数を指定して下さい: %2")),
        {name, value});
  }
  (name == "--area"          ? settings.area_mm2
   : name == "--temperature" ? settings.temperature_k
                             : settings.frequency_hz) = number.value;
  return "";
}

using Rule = OptionRule<GuiOptions>;

// A rule names either the GuiOptions member to fill or the function that reads and checks the
// value. -h and --help share one member, so nothing later can tell them apart.
constexpr Rule kRules[] = {
    {"--lang", &GuiOptions::lang},
    {"-h", &GuiOptions::help},
    {"--help", &GuiOptions::help},
    {"--version", &GuiOptions::version},
    {"--analyze", &GuiOptions::analyze},  // the files follow
    {"--eps", &ReadAnalyzeOption},
    {"--area", &ReadAnalyzeOption},
    {"--temperature", &ReadAnalyzeOption},
    {"--area-sigma", &ReadAnalyzeOption},
    {"--eps-sigma", &ReadAnalyzeOption},
    {"--frequency", &ReadAnalyzeOption},
};

GuiCommandLine CommandOf(const GuiOptions& options) {
  GuiCommandLine command;
  // Help wins over version, and both win over running: "--version --help" gives kHelp.
  command.action = options.help      ? GuiCommandLine::Action::kHelp
                   : options.version ? GuiCommandLine::Action::kVersion
                                     : GuiCommandLine::Action::kRun;
  command.language = options.language;
  command.analyze_files = options.analyze_files;
  command.analyze_options = options.analyze_options;
  return command;
}

}  // namespace

// Errors have an order: one from the loop itself comes first, then the first unknown option, then
// an analysis option without --analyze. So "--bogus --eps 10" reports --bogus.
GuiCommandLine ParseGuiCommandLine(const std::vector<std::string>& arguments) {
  GuiOptions options;
  // An unknown option is kept and the reading goes on, so that a --lang
  // after it still sets the language of its message.
  std::optional<std::string> unknown;
  const OptionLoop<GuiOptions> loop{
      .rules = kRules,
      .unknown =
          [&](const std::string& argument) {
            // This needs --analyze to have been read already: in "a.txt --analyze b.txt" only
            // b.txt is a file, and a.txt is kept as unknown. Files may also stand between later
            // options. A file whose name begins with "-" has to be written as "./-name".
            if (options.analyze && !argument.starts_with('-')) {
              options.analyze_files.push_back(argument);
              return UnknownAnswer::kSkip;
            }
            // "-style fusion" uses up two arguments and "-style=fusion" one. Skipping the value
            // matters after --analyze, where "fusion" would otherwise be taken for a file.
            if (IsOneOf(QtName(argument), kQtOptionsWithValue)) {
              return argument.find('=') == std::string::npos ? UnknownAnswer::kSkipWithValue
                                                             : UnknownAnswer::kSkip;
            }
            // Only the first unknown argument is kept, and it is the one the message names.
            if (!IsOneOf(QtName(argument), kQtFlags) && !unknown) unknown = argument;
            return UnknownAnswer::kSkip;
          },
      .flag_values_ignored = false};  // "--help=1" is no option of ours
  if (std::string error = loop.Read(arguments, options); !error.empty()) {
    return UsageError(std::move(error), options.language);
  }
  // Checked after the whole line is read, so "--eps 10 --analyze a.txt" is as good as the other
  // order.
  if (!unknown && !options.analyze_option.empty() && !options.analyze) {
    return UsageError(
        Substitute(Tr(TOMVELA_TRANSLATE_NOOP("GuiCommandLine",
                                             "%1 は --analyze とともに指定して下さい")),
                   {options.analyze_option}),
        options.language);
  }
  if (unknown) return UsageError(UnknownOption(*unknown), options.language);
  return CommandOf(options);
}

std::string ProgramName(std::string_view argv0) {
  // Without a "/" find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole text. A
  // path ending in "/" leaves an empty name and so gets the default.
  const std::string_view name = argv0.substr(argv0.find_last_of('/') + 1);
  return name.empty() ? std::string("tomvela") : std::string(name);
}

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err, GuiCommandLine* parsed) {
  // With argc 0 both ends are argv and the list is empty; with argc 3 it holds argv[1] and
  // argv[2].
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  const std::string program = ProgramName(argc > 0 ? argv[0] : "");
  // The messages follow --lang, so once it is known the options are read
  // again; an error before it is in the locale's language.
  SetLanguage(EnvironmentLanguage());
  GuiCommandLine command = ParseGuiCommandLine(arguments);
  // A usage error carries its language too, so "--lang en --bogus" is reported in English under a
  // Japanese locale.
  if (command.language) {
    SetLanguage(*command.language);
    command = ParseGuiCommandLine(arguments);
  }
  // Filled for every action, before the switch, so a caller must look at the returned status
  // before using it.
  if (parsed) *parsed = command;
  switch (command.action) {
    case GuiCommandLine::Action::kRun:
      return std::nullopt;
    case GuiCommandLine::Action::kHelp:
      out << Help(program) << std::flush;
      return 0;
    case GuiCommandLine::Action::kVersion:
      out << program << ' ' << kVersion << std::endl;
      return 0;
    case GuiCommandLine::Action::kUsageError:
      break;
  }
  err << program << ": " << command.error << '\n'
      << Substitute(Tr(TOMVELA_TRANSLATE_NOOP("GuiCommandLine",
                                              "詳しくは '%1 --help' を実行して下さい。")),
                    {program})
      << '\n';
  return 2;
}

}  // namespace tomvela::app
