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

std::string_view Tr(const char* text) { return Translate(text, kGuiCommandLineContext); }

// QGuiApplication's and QApplication's own options; those in the first list
// take the next argument as their value. Qt reads "--style" as "-style".
constexpr std::array kQtOptionsWithValue = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin",     "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-style",         "-stylesheet", "-session",
    "-display",     "-geometry",           "-title",         "-name",       "-qmljsdebugger"};
constexpr std::array kQtFlags = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};

template <std::size_t n>
bool IsOneOf(std::string_view name, const std::array<const char*, n>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// "--style" -> "-style"; "-style=x" and "--style=x" -> "-style"
std::string_view QtName(std::string_view argument) {
  if (argument.starts_with("--")) argument.remove_prefix(1);
  return argument.substr(0, argument.find('='));
}

GuiCommandLine UsageError(std::string message) {
  GuiCommandLine command;
  command.action = GuiCommandLine::Action::kUsageError;
  command.error = std::move(message);
  return command;
}

GuiCommandLine UsageError(const char* text, std::string_view argument) {
  return UsageError(Substitute(Tr(text), {argument}));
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

// --eps, --area, --temperature, --area-sigma, --eps-sigma or --frequency with its value read into
// options; an error text when the value is refused.
std::optional<GuiCommandLine> ReadAnalyzeOption(std::string_view name, std::string_view value,
                                                analysis::AnalysisSettings& options) {
  const auto usable = [](double number) { return number > 0 && std::isfinite(number); };
  if (name == "--eps") {
    const std::optional<analysis::Permittivity> eps = analysis::PermittivityOf(value);
    if (!eps || !usable(eps->value)) {
      return UsageError(
          TOMVELA_TRANSLATE_NOOP("GuiCommandLine", "--eps には正の数か材料名を指定して下さい: %1"),
          value);
    }
    options.permittivity = eps->value;
    if (!eps->material.empty()) options.material = eps->material;
    return std::nullopt;
  }
  const ParseResult number = ParseFloat(value, NumberFormat{'.'});
  if (name == "--area-sigma" || name == "--eps-sigma") {
    if (!number || !analysis::ValidRelativeSigma(number.value)) {
      return UsageError(
          Substitute(Tr(TOMVELA_TRANSLATE_NOOP("GuiCommandLine",
                                               "%1 には 0 以上 1 未満の数を指定して下さい: %2")),
                     {name, value}));
    }
    (name == "--area-sigma" ? options.area_sigma : options.eps_sigma) = number.value;
    return std::nullopt;
  }
  if (!number || !usable(number.value)) {
    return UsageError(Substitute(
        Tr(TOMVELA_TRANSLATE_NOOP("GuiCommandLine", "%1 には正の数を指定して下さい: %2")),
        {name, value}));
  }
  (name == "--area"          ? options.area_mm2
   : name == "--temperature" ? options.temperature_k
                             : options.frequency_hz) = number.value;
  return std::nullopt;
}

bool IsAnalyzeOption(std::string_view name) {
  return name == "--eps" || name == "--area" || name == "--temperature" || name == "--area-sigma" ||
         name == "--eps-sigma" || name == "--frequency";
}

}  // namespace

GuiCommandLine ParseGuiCommandLine(const std::vector<std::string>& arguments) {
  GuiCommandLine command;
  // An unknown option is kept and the reading goes on, so that a --lang
  // after it still sets the language of its message.
  std::optional<GuiCommandLine> unknown;
  bool analyze = false;
  std::optional<std::string_view> analyze_option;  // one given, for the error without --analyze
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const std::string_view name = argument.substr(0, argument.find('='));
    if (argument == "--analyze") {
      analyze = true;
    } else if (analyze && !argument.starts_with('-')) {
      command.analyze_files.emplace_back(argument);
    } else if (IsAnalyzeOption(name)) {
      std::string_view value;
      if (name == argument) {
        if (i + 1 >= arguments.size()) {
          return UsageError(TOMVELA_TRANSLATE_NOOP("GuiCommandLine", "%1 には値が必要です"),
                            argument);
        }
        value = arguments[++i];
      } else {
        value = argument.substr(name.size() + 1);
      }
      if (auto error = ReadAnalyzeOption(name, value, command.analyze_options)) return *error;
      analyze_option = name;
    } else if (argument == "-h" || argument == "--help") {
      command.action = GuiCommandLine::Action::kHelp;
    } else if (argument == "--version") {
      if (command.action == GuiCommandLine::Action::kRun) {
        command.action = GuiCommandLine::Action::kVersion;
      }
    } else if (argument == "--lang" || argument.starts_with("--lang=")) {
      std::string_view value;
      if (argument == "--lang") {
        if (i + 1 >= arguments.size()) {
          return UsageError(TOMVELA_TRANSLATE_NOOP("GuiCommandLine", "%1 には値が必要です"),
                            argument);
        }
        value = arguments[++i];
      } else {
        value = argument.substr(argument.find('=') + 1);
      }
      command.language = ParseLanguageOption(value);
      if (!command.language) {
        return UsageError(
            TOMVELA_TRANSLATE_NOOP("GuiCommandLine", "--lang には ja か en を指定して下さい: %1"),
            value);
      }
    } else if (IsOneOf(QtName(argument), kQtOptionsWithValue)) {
      if (argument.find('=') == std::string_view::npos) ++i;  // its value
    } else if (!IsOneOf(QtName(argument), kQtFlags) && !unknown) {
      unknown = UsageError(TOMVELA_TRANSLATE_NOOP("GuiCommandLine", "不明なオプションです: %1"),
                           argument);
    }
  }
  if (!unknown && analyze_option && !analyze) {
    unknown = UsageError(
        TOMVELA_TRANSLATE_NOOP("GuiCommandLine", "%1 は --analyze とともに指定して下さい"),
        *analyze_option);
  }
  if (!unknown) return command;
  unknown->language = command.language;
  return *unknown;
}

std::string ProgramName(std::string_view argv0) {
  const std::string_view name = argv0.substr(argv0.find_last_of('/') + 1);
  return name.empty() ? std::string("tomvela") : std::string(name);
}

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err, GuiCommandLine* parsed) {
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  const std::string program = ProgramName(argc > 0 ? argv[0] : "");
  // The messages follow --lang, so once it is known the options are read
  // again; an error before it is in the locale's language.
  SetLanguage(EnvironmentLanguage());
  GuiCommandLine command = ParseGuiCommandLine(arguments);
  if (command.language) {
    SetLanguage(*command.language);
    command = ParseGuiCommandLine(arguments);
  }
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
