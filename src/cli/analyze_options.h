// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line of tomvela-cli --analyze:
//   tomvela-cli --analyze FILE... [--eps TEXT] [--area MM2] [--temperature K]
//               [--from V] [--to V] [--voltage-column NAME]
//               [--capacitance-column NAME] [--capacitance-unit UNIT]
//               [--nc CM3] [--bias forward-positive|reverse-positive]
//               [--type n|p] [--model parallel|series] [--frequency HZ]
//               [--rs OHM] [--area-sigma FRACTION] [--eps-sigma FRACTION]
//               [--profile OUT]
//               [--profile-window N] [--summary OUT.csv]
//               [--series temperature|frequency] [--plot OUT.png|OUT.svg|OUT.pdf]
//               [--picture-size WxHin|WxHpx] [--dpi N] [--json] [--lang ja|en]
//   tomvela-cli --admittance CF... [--analyze CV...] [--rs auto|OHM]
//               [--temperatures LOW:HIGH] [--eps ES --area MM2 --vbi V]
//               [--vbi-line all] [--json [OUT|-]] [--summary OUT] [--plot OUT]
// The arguments after --analyze that do not start with "--" are the files;
// after --admittance, the C-f files; one right after --json, the JSON's file.
// Every other option takes the next argument as its value ("--from -5"), or
// "--from=-5". OUT "-" is standard output. The numbers stay texts here; the
// run converts them (a text that is not a number is a refusal, not a usage
// error).
//   {"--analyze", "a.txt", "b.txt", "--eps", "Si", "--json"}
//     -> files {"a.txt", "b.txt"}, eps "Si", json
//   {"--analyze", "a.txt", "--profile-window", "7"} -> profile_window 7
//   {"--analyze", "a.txt", "--profile-window", "4"}
//     -> error "--profile-window には 3 以上の奇数を指定して下さい: 4"
//        (N is read here, unlike the numbers: 1, 4, "x" and "5.0" are usage errors)
//   {"--admittance", "a.txt", "b.txt", "--temperatures", "120:170", "--json", "-"}
//     -> admittance_files {"a.txt", "b.txt"}, temperature_range {120, 170}, json_out "-"
//   {"--analyze", "a.txt", "--json", "b.txt"}
//     -> error "--json の保存先の名前の拡張子は .json にして下さい: b.txt"
//   {"--admittance", "a.txt", "--temperatures", "170"}
//     -> error "--temperatures には 下限:上限 を K で指定して下さい: 170"
//   {"--analyze", "--project", "cigs.tomvela", "--json"} -> project "cigs.tomvela", json
//   {"--analyze", "a.txt", "--project", "p.tomvela"}
//     -> error "--project と測定ファイルは一緒に指定できません"
//   {"--analyze", "--project", "p.tomvela", "--eps", "10"}
//     -> error "--project の曲線の設定は解析ファイルにあります: --eps は指定できません"
//   {"--analyze"} -> error "--analyze には 1 つ以上のファイルを指定して下さい"
//                    ("--analyze needs at least one file" under English)
//   {"--analyze", "a.txt", "--area-sigma", "1"}
//     -> error "--area-sigma には 0 以上 1 未満の数を指定して下さい: 1"
//        (read here too: a text that is no number, a negative or 1 and above
//        are usage errors; --eps-sigma alike)
//   {"--analyze", "m.txt", "--bias", "up"}
//     -> error "--bias の値が正しくありません: up (forward-positive|reverse-positive
//     のどちらかを指定して下さい)"
//   {"--analyze", "m.txt", "--model", "cs"}
//     -> error "--model の値が正しくありません: cs (parallel|series のどちらかを指定して下さい)"
//   {"--analyze", "m.txt", "--profile", "./m.txt"}
//     -> error "--profile が測定ファイルを指しています: ./m.txt"
//   {"--analyze", "a.txt", "b.txt", "--series", "temperature"} -> series_by kTemperature
//   {"--analyze", "m.txt", "--series", "time"}
//     -> error "--series の値が正しくありません: time (temperature|frequency ...)"
//   {"--analyze", "m.txt", "--plot", "fig.jpg"}
//     -> error "--plot の名前の拡張子は .png, .svg, .pdf のいずれかにして下さい: fig.jpg"
//   {"--analyze", "m.txt", "--profile", "p.csv", "--summary", "./p.csv"}
//     -> error "--profile と --summary が同じファイルを指しています: p.csv"
//   {"--analyze", "m.txt", "--json", "--summary", "-"}
//     -> error "--json と --summary がどちらも標準出力に書こうとしています"
// Outputs are compared as files (same_file.h), not as spellings.
// The errors are in the language of Translate(); --lang is read as the
// normal mode reads it (ReadLanguageOption, cli_options.h).

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/picture_options.h"
#include "core/analysis/analysis.h"
#include "core/language/language.h"
#include "core/series/series.h"

namespace tomvela::cli {

struct AnalyzeOptions {
  std::vector<std::string> files;
  std::optional<std::string> project;  // --project: the files and settings of a saved analysis
  std::optional<std::string> eps, area, temperature, from, to, nc, frequency, rs;
  std::optional<std::string> bias, type, model;        // as given
  std::optional<analysis::BiasConvention> convention;  // and as understood
  std::optional<analysis::DopingType> doping_type;
  std::optional<analysis::CapacitanceModel> capacitance_model;
  std::string voltage_column, capacitance_column, capacitance_unit;
  std::optional<std::string> profile, summary;                   // "-" is standard output
  std::optional<std::string> profile_window_text;                // --profile-window as given
  std::size_t profile_window = analysis::kDefaultProfileWindow;  // and as understood
  std::optional<std::string> series;                             // --series as given
  std::optional<analysis::SeriesBy> series_by;                   // and as understood
  std::optional<std::string> plot;                               // the figure's file
  std::optional<std::string> picture_size, dpi;                  // as given
  PictureOptions picture;                                        // and as understood
  std::optional<std::string> area_sigma_text;                    // --area-sigma as given
  std::optional<double> area_sigma;                              // and as understood
  std::optional<std::string> eps_sigma_text;                     // --eps-sigma as given
  std::optional<double> eps_sigma;                               // and as understood
  std::optional<std::string> lang;                               // --lang as given
  std::optional<Language> language;                              // and as understood
  bool json = false;
  std::optional<std::string> json_out;  // --json OUT: the JSON report to a file ("-" stdout)
  bool help = false;
  // Admittance spectroscopy: the C-f files after --admittance (alone, or with
  // C-V files after --analyze, whose temperature series they then check).
  std::vector<std::string> admittance_files;
  std::optional<std::string> temperatures, vbi;                 // as given
  std::optional<std::pair<double, double>> temperature_range;  // --temperatures LOW:HIGH
  std::optional<std::string> vbi_line;                          // "all" or "unflagged"
  analysis::VbiLineRows vbi_line_rows = analysis::VbiLineRows::kUnflagged;
};

struct ParsedAnalyzeOptions {
  AnalyzeOptions options;
  std::string error;  // a usage error when not empty, in the language of Translate()
};

// Whether the arguments ask for the analysis at all.
// (--analyze or --admittance).
bool IsAnalyzeCommand(const std::vector<std::string>& arguments);

ParsedAnalyzeOptions ParseAnalyzeOptions(const std::vector<std::string>& arguments);

}  // namespace tomvela::cli
