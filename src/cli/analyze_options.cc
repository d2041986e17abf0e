// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/analyze_options.h"

#include <cctype>
#include <charconv>
#include <iterator>
#include <string_view>
#include <utility>

#include "cli/cli_options.h"
#include "cli/cli_message.h"
#include "cli/same_file.h"
#include "core/analysis/analysis.h"
#include "core/files/files.h"
#include "core/language/language.h"
#include "core/series/series.h"
#include "core/text/text.h"

namespace tomvela::cli {
namespace {

using Rule = OptionRule<AnalyzeOptions>;

// Ties each option name to the member of AnalyzeOptions that receives it. --analyze and
// --admittance have no member: ParseAnalyzeOptions collects the arguments after them in its own
// lists. A new option needs its row here, and if its text must be checked or converted, a step in
// ParseAnalyzeOptions; if it sets something a saved analysis already holds, a row in ProjectClash
// too.
constexpr Rule kRules[] = {
    {"--analyze", {}},     // the files follow
    {"--project", &AnalyzeOptions::project},
    {"--admittance", {}},  // the C-f files follow
    {"--temperatures", &AnalyzeOptions::temperatures},
    {"--vbi", &AnalyzeOptions::vbi},
    {"--vbi-line", &AnalyzeOptions::vbi_line},
    {"--json", &AnalyzeOptions::json},
    {"--help", &AnalyzeOptions::help},
    {"-h", &AnalyzeOptions::help},
    {"--eps", &AnalyzeOptions::eps},
    {"--area", &AnalyzeOptions::area},
    {"--temperature", &AnalyzeOptions::temperature},
    {"--from", &AnalyzeOptions::from},
    {"--to", &AnalyzeOptions::to},
    {"--nc", &AnalyzeOptions::nc},
    {"--bias", &AnalyzeOptions::bias},
    {"--type", &AnalyzeOptions::type},
    {"--area-sigma", &AnalyzeOptions::area_sigma_text},
    {"--eps-sigma", &AnalyzeOptions::eps_sigma_text},
    {"--model", &AnalyzeOptions::model},
    {"--frequency", &AnalyzeOptions::frequency},
    {"--rs", &AnalyzeOptions::rs},
    {"--profile", &AnalyzeOptions::profile},
    {"--profile-window", &AnalyzeOptions::profile_window_text},
    {"--summary", &AnalyzeOptions::summary},
    {"--series", &AnalyzeOptions::series},
    {"--plot", &AnalyzeOptions::plot},
    {"--picture-size", &AnalyzeOptions::picture_size},
    {"--dpi", &AnalyzeOptions::dpi},
    {"--lang", &AnalyzeOptions::lang},
    {"--voltage-column", &AnalyzeOptions::voltage_column},
    {"--capacitance-column", &AnalyzeOptions::capacitance_column},
    {"--capacitance-unit", &AnalyzeOptions::capacitance_unit},
};

// The JSON report is the run's standard output; a table written there too
// would leave neither to parse. (The text report steps aside to standard
// error for a table, as it always has: it is for people.)
std::string JsonBesideTable(const AnalyzeOptions& o) {
  if (!o.json) return "";
  const std::pair<const char*, const std::optional<std::string>*> tables[] = {
      {"--profile", &o.profile},
      {"--summary", &o.summary},
  };
  for (const auto& [name, output] : tables) {
    // An option that was not given compares unequal to "-", so only a table really sent to
    // standard output is caught.
    if (*output == "-") {
      return CliMessage(
          TOMVELA_TRANSLATE_NOOP("Cli", "--json と %1 がどちらも標準出力に書こうとしています"),
          {name});
    }
  }
  return "";
}

// Each output must be a file of its own, and none may be a measured file:
// writing it would replace the measurement. Checked before anything is read.
std::string OutputClash(const AnalyzeOptions& o) {
  if (std::string clash = JsonBesideTable(o); !clash.empty()) return clash;
  const std::pair<const char*, const std::optional<std::string>*> outputs[] = {
      {"--profile", &o.profile},
      {"--summary", &o.summary},
      {"--plot", &o.plot},
      {"--json", &o.json_out},
  };
  // The project file and the C-f files count as measured too, so no output can replace a saved
  // analysis or a spectrum.
  std::vector<std::string> measured = o.files;
  if (o.project) measured.push_back(*o.project);
  measured.insert(measured.end(), o.admittance_files.begin(), o.admittance_files.end());
  for (const auto& [name, output] : outputs) {
    // Standard output is no file and cannot overwrite a measurement.
    if (!*output || **output == "-") continue;
    for (const std::string& file : measured) {
      if (SameFile(**output, file)) {
        return CliMessage(TOMVELA_TRANSLATE_NOOP("Cli", "%1 が測定ファイルを指しています: %2"),
                          {name, **output});
      }
    }
  }
  // Compares each pair of outputs once, k starting after i, so that no output is compared with
  // itself. --profile out.csv with --summary out.csv is refused, and the message names both
  // options.
  for (std::size_t i = 0; i < std::size(outputs); ++i) {
    for (std::size_t k = i + 1; k < std::size(outputs); ++k) {
      const auto& [first, a] = outputs[i];
      const auto& [second, b] = outputs[k];
      if (*a && *b && SameFile(**a, **b)) {
        return CliMessage(
            TOMVELA_TRANSLATE_NOOP("Cli", "%1 と %2 が同じファイルを指しています: %3"),
            {first, second, **a});
      }
    }
  }
  return "";
}

// The figure is a file of its own, never standard output, in a format its
// extension names.
std::string ReadPlotOptions(AnalyzeOptions& o) {
  // Size and dpi are checked even without --plot, so a wrong --dpi is reported either way.
  const ParsedPictureOptions picture = ParsePictureOptions(o.picture_size, o.dpi, std::nullopt);
  if (!picture.error.empty()) return picture.error;
  o.picture = picture.options;
  if (!o.plot) return "";
  const PictureFormat format = PictureFormatOf(*o.plot);
  const bool named = format == PictureFormat::kPng || format == PictureFormat::kSvg ||
                     format == PictureFormat::kPdf;
  // A name of "-" is refused whatever format it is taken for.
  if (named && *o.plot != "-") return "";
  return CliMessage(
      TOMVELA_TRANSLATE_NOOP("Cli",
                             "--plot の名前の拡張子は .png, .svg, .pdf のいずれかにして下さい: %1"),
      {*o.plot});
}

// The window's points as a plain decimal count, odd and at least 3.
std::string ReadProfileWindow(AnalyzeOptions& o) {
  if (!o.profile_window_text) return "";
  const std::string& text = *o.profile_window_text;
  std::size_t value = 0;
  // from_chars takes no leading space or plus sign and stops at the first character that is no
  // digit. "5" is read to its end; "5.0" stops at the point and is refused below, as is a number
  // too large for size_t.
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc() || end != text.data() + text.size() || text.empty() ||
      !analysis::ValidProfileWindow(value)) {
    return CliMessage(
        TOMVELA_TRANSLATE_NOOP("Cli", "--profile-window には 3 以上の奇数を指定して下さい: %1"),
        {text});
  }
  o.profile_window = value;
  return "";
}

// A relative uncertainty (--area-sigma, --eps-sigma), a plain number with
// 0 <= f < 1.
std::string ReadRelativeSigma(std::string_view option, const std::optional<std::string>& text,
                              std::optional<double>& fraction) {
  if (!text) return "";
  const ParseResult parsed = ParseFloat(*text, NumberFormat{'.'});
  if (!parsed || !analysis::ValidRelativeSigma(parsed.value)) {
    return CliMessage(
        TOMVELA_TRANSLATE_NOOP("Cli", "%1 には 0 以上 1 未満の数を指定して下さい: %2"),
        {option, *text});
  }
  // Written only once the number has passed, so after an error the caller's value is as it was.
  fraction = parsed.value;
  return "";
}

std::string BadChoice(std::string_view option, const std::string& value, std::string_view choices) {
  return CliMessage(TOMVELA_TRANSLATE_NOOP(
                        "Cli", "%1 の値が正しくありません: %2 (%3 のどちらかを指定して下さい)"),
                    {option, value, choices});
}

// --bias, --type and --model as the analysis takes them; "" or the usage error.
std::string ReadChoices(AnalyzeOptions& o) {
  using analysis::BiasConvention;
  using analysis::DopingType;
  // Each option left out keeps the default in AnalyzeOptions. The first unknown word ends the
  // reading, so one message names one option; choices read before it are already stored, which
  // does no harm as the caller stops on the error.
  if (o.bias) {
    if (*o.bias == "forward-positive")
      o.convention = BiasConvention::kForwardPositive;
    else if (*o.bias == "reverse-positive")
      o.convention = BiasConvention::kReversePositive;
    else
      return BadChoice("--bias", *o.bias, "forward-positive|reverse-positive");
  }
  if (o.type) {
    if (*o.type == "n")
      o.doping_type = DopingType::kN;
    else if (*o.type == "p")
      o.doping_type = DopingType::kP;
    else
      return BadChoice("--type", *o.type, "n|p");
  }
  if (o.series) {
    if (*o.series == "temperature")
      o.series_by = analysis::SeriesBy::kTemperature;
    else if (*o.series == "frequency")
      o.series_by = analysis::SeriesBy::kFrequency;
    else
      return BadChoice("--series", *o.series, "temperature|frequency");
  }
  if (o.vbi_line) {
    if (*o.vbi_line == "all")
      o.vbi_line_rows = analysis::VbiLineRows::kAll;
    else if (*o.vbi_line != "unflagged")
      return BadChoice("--vbi-line", *o.vbi_line, "all|unflagged");
  }
  if (o.model) {
    if (*o.model == "parallel")
      o.capacitance_model = analysis::CapacitanceModel::kParallel;
    else if (*o.model == "series")
      o.capacitance_model = analysis::CapacitanceModel::kSeries;
    else
      return BadChoice("--model", *o.model, "parallel|series");
  }
  return "";
}

// The file after --json ends in .json (or is "-"): a measured file named
// there by a slip of the keyboard is never overwritten.
std::string ReadJsonOutput(const AnalyzeOptions& o) {
  if (!o.json_out || *o.json_out == "-") return "";
  const std::string& name = *o.json_out;
  // A name under five characters gets an empty tail, since size() - 5 would wrap around to a huge
  // number. "run.JSON" gives ".JSON" and passes after lowering; "in.txt" gives "n.txt" and is
  // refused.
  std::string tail = name.size() >= 5 ? name.substr(name.size() - 5) : "";
  // tolower is undefined for negative values, and a char of a non-ASCII file name may be negative,
  // hence the cast to unsigned char.
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (tail == ".json") return "";
  return CliMessage(
      TOMVELA_TRANSLATE_NOOP("Cli", "--json の保存先の名前の拡張子は .json にして下さい: %1"),
      {name});
}

// A saved analysis holds its files and each curve's settings: the options
// that would give them again are refused rather than silently outvoted.
std::string ProjectClash(const AnalyzeOptions& o) {
  if (!o.project) return "";
  if (!o.files.empty()) {
    return CliMessage(
        TOMVELA_TRANSLATE_NOOP("Cli", "--project と測定ファイルは一緒に指定できません"), {});
  }
  // Each row pairs an option with whether it clashes here. --project with --eps 10 is refused, but
  // with C-f files beside it the same --eps is accepted, as it then belongs to them. The first
  // clashing row, in this order, is the one named in the message.
  const std::pair<const char*, bool> settings[] = {
      // The C-f files beside the project take --eps, --area and --rs.
      {"--eps", o.eps.has_value() && o.admittance_files.empty()},
      {"--area", o.area.has_value() && o.admittance_files.empty()},
      {"--temperature", o.temperature.has_value()},
      {"--from", o.from.has_value()},
      {"--to", o.to.has_value()},
      {"--nc", o.nc.has_value()},
      {"--bias", o.bias.has_value()},
      {"--type", o.type.has_value()},
      {"--model", o.model.has_value()},
      {"--frequency", o.frequency.has_value()},
      {"--rs", o.rs.has_value() && o.admittance_files.empty()},
      {"--area-sigma", o.area_sigma_text.has_value()},
      {"--eps-sigma", o.eps_sigma_text.has_value()},
      {"--profile-window", o.profile_window_text.has_value()},
      {"--voltage-column", !o.voltage_column.empty()},
      {"--capacitance-column", !o.capacitance_column.empty()},
      {"--capacitance-unit", !o.capacitance_unit.empty()},
  };
  for (const auto& [name, given] : settings) {
    if (given) {
      return CliMessage(TOMVELA_TRANSLATE_NOOP(
                            "Cli", "--project の曲線の設定は解析ファイルにあります: %1 は指定できません"),
                        {name});
    }
  }
  return "";
}

// --temperatures LOW:HIGH in kelvin, LOW <= HIGH.
std::string ReadTemperatureRange(AnalyzeOptions& o) {
  if (!o.temperatures) return "";
  const std::string& text = *o.temperatures;
  // Without a colon, find gives npos. The lower part is then the whole text, which does no harm,
  // but npos + 1 wraps to 0 and would read the whole text as the upper limit too, so high is left
  // empty in that case.
  const std::size_t colon = text.find(':');
  const NumberFormat format{'.'};
  const ParseResult low = ParseFloat(text.substr(0, colon), format);
  const ParseResult high =
      colon == std::string::npos ? ParseResult{} : ParseFloat(text.substr(colon + 1), format);
  // "213:303" gives 213 and 303, "300:300" is a range of one temperature, and "303:213" is
  // refused. Written as a negated <=, the test also refuses a limit that is not a number, for
  // which every comparison is false.
  if (colon == std::string::npos || !low || !high || !(low.value <= high.value)) {
    return CliMessage(
        TOMVELA_TRANSLATE_NOOP("Cli", "--temperatures には 下限:上限 を K で指定して下さい: %1"),
        {text});
  }
  o.temperature_range = std::make_pair(low.value, high.value);
  return "";
}

}  // namespace

// Looks through all arguments, so the deciding option need not come first.
bool IsAnalyzeCommand(const std::vector<std::string>& arguments) {
  for (const std::string& a : arguments) {
    if (a == "--analyze" || a == "--admittance") return true;
  }
  return false;
}

// Works in two stages: the loop stores the options' texts, then the Read functions check them and
// fill the typed members. Each stage stops at its first error, and parsed.error stays empty on
// success. With "--analyze a.txt b.txt --json out.json", taking points at o.files for the first
// two names; --json then clears it and sets after_json, so out.json becomes json_out.
ParsedAnalyzeOptions ParseAnalyzeOptions(const std::vector<std::string>& arguments) {
  ParsedAnalyzeOptions parsed;
  AnalyzeOptions& o = parsed.options;
  // Where an argument that is no option goes: the files after --analyze, the
  // C-f files after --admittance, or the one file right after --json.
  std::vector<std::string>* taking = nullptr;
  bool after_json = false;
  const OptionLoop<AnalyzeOptions> loop{
      kRules,
      [&](const std::string& argument) {
        // exchange reads the flag and clears it at once, so only one argument goes to --json. A
        // second one finds taking null and is reported as superfluous.
        if (std::exchange(after_json, false)) {
          o.json_out = argument;
          return std::string();
        }
        if (!taking)
          return CliMessage(TOMVELA_TRANSLATE_NOOP("Cli", "余分な引数です: %1"), {argument});
        taking->push_back(argument);
        return std::string();
      },
      [&](std::string_view name) {
        // An option other than these two ends the list of files, so a stray name after it is an
        // error and not silently one more measurement.
        taking = name == "--analyze" ? &o.files
                 : name == "--admittance" ? &o.admittance_files
                                          : nullptr;
        after_json = name == "--json";
      }};
  parsed.error = loop.Read(arguments, o);
  if (!parsed.error.empty()) return parsed;
  // Help ends the parsing before the values are checked, so a wrong value elsewhere does not hide
  // it. Errors of the loop itself still come first.
  if (o.help) return parsed;
  // Each step runs only while no error is set, so the first message stands and a later step cannot
  // replace it.
  parsed.error = ReadProfileWindow(o);
  if (parsed.error.empty()) parsed.error = ReadChoices(o);
  if (parsed.error.empty()) parsed.error = ReadPlotOptions(o);
  if (parsed.error.empty())
    parsed.error = ReadRelativeSigma("--area-sigma", o.area_sigma_text, o.area_sigma);
  if (parsed.error.empty())
    parsed.error = ReadRelativeSigma("--eps-sigma", o.eps_sigma_text, o.eps_sigma);
  if (parsed.error.empty()) parsed.error = ReadTemperatureRange(o);
  if (parsed.error.empty()) parsed.error = ReadJsonOutput(o);
  if (parsed.error.empty()) parsed.error = ProjectClash(o);
  if (!parsed.error.empty()) return parsed;
  // A project alone is enough, since it holds its own files. The clash test comes last, when the
  // inputs and outputs are all known and their values have passed.
  if (o.files.empty() && o.admittance_files.empty() && !o.project)
    parsed.error = CliMessage(
        TOMVELA_TRANSLATE_NOOP("Cli", "--analyze には 1 つ以上のファイルを指定して下さい"), {});
  else
    parsed.error = OutputClash(o);
  return parsed;
}

}  // namespace tomvela::cli
