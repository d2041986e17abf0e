// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of a series, marked for the translation table like the
// analysis's (analysis/report_texts.h): the warnings' codes are stable for
// scripts, their texts are substituted and translated where they are shown.
//   Substitute(Translate(kDispersion.text), {"30", "1 kHz", "100 kHz"})
//     -> "N differs by 30 % between 1 kHz and 100 kHz" (English)

#include <string_view>

#include "core/analysis/analysis.h"
#include "core/language/language.h"

namespace tomvela::analysis::texts {

// Left out of the series: %1 the file.
inline constexpr WarningText kSeriesWithoutTemperature{
    "no_temperature",
    TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 は温度がわからないため系列から外しました")};
inline constexpr WarningText kSeriesWithoutFrequency{
    "no_frequency",
    TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 は周波数がわからないため系列から外しました")};
// Left out of the Vbi(T) line: %1 the file, %2 the sweep.
inline constexpr WarningText kOutOfVbiLine{
    "out_of_vbi_line",
    TOMVELA_TRANSLATE_NOOP(
        "Core", "ファイル %1 の掃引 %2 は T か Vbi が桁外れのため Vbi(T) の直線から外しました")};
// %1 the spread in per cent, %2 and %3 the two frequencies, lower first.
inline constexpr WarningText kDispersion{
    "dispersion", TOMVELA_TRANSLATE_NOOP("Core", "N が %2 と %3 の間で %1 % 異なります")};

// %1 the spread in per cent, %2 and %3 the two temperatures, lower first.
inline constexpr WarningText kNMovesWithTemperature{
    "n_moves_with_t",
    TOMVELA_TRANSLATE_NOOP("Core", "N が %2 と %3 の間で %1 % 異なります: 温度で変わる N はドーピングではない"
                                   "かもしれません")};
// Why a temperature series has no Vbi(T) line, and when it is over flagged rows.
inline constexpr WarningText kVbiLineAllExtrapolated{
    "vbi_line_all_extrapolated",
    TOMVELA_TRANSLATE_NOOP("Core", "すべての行の Vbi が外挿のため Vbi(T) の直線を求めません "
                                   "(--vbi-line all で外挿した行も使います)")};
inline constexpr WarningText kVbiLineFewRows{
    "vbi_line_few_rows",
    TOMVELA_TRANSLATE_NOOP("Core", "Vbi を外挿していない行が 3 行未満か温度がすべて等しいため "
                                   "Vbi(T) の直線を求めません")};
inline constexpr WarningText kVbiLineOverExtrapolated{
    "vbi_line_over_extrapolated",
    TOMVELA_TRANSLATE_NOOP("Core", "Vbi(T) の直線は Vbi を外挿した行も含みます")};

// The series section of the text report.
inline constexpr std::string_view kSeriesByTemperature =
    TOMVELA_TRANSLATE_NOOP("Core", "温度の系列");
inline constexpr std::string_view kSeriesByFrequency =
    TOMVELA_TRANSLATE_NOOP("Core", "周波数の系列");
// "%1 掃引 %2": a row, the file and its sweep.
inline constexpr std::string_view kSeriesRow = TOMVELA_TRANSLATE_NOOP("Core", "%1 掃引 %2");
inline constexpr std::string_view kVbiSlopeLabel =
    TOMVELA_TRANSLATE_NOOP("Core", "Vbi の温度係数 dVbi/dT");
inline constexpr std::string_view kVbiAtZeroLabel =
    TOMVELA_TRANSLATE_NOOP("Core", "0 K に外挿した Vbi");
inline constexpr std::string_view kVbiLineMissing = TOMVELA_TRANSLATE_NOOP(
    "Core", "Vbi を外挿していない行が 3 行未満か温度がすべて等しいため求めません");
inline constexpr std::string_view kVbiLineRows =
    TOMVELA_TRANSLATE_NOOP("Core", "Vbi を外挿していない %1 行の最小二乗直線から");

}  // namespace tomvela::analysis::texts
