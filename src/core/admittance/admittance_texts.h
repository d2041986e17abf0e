// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of the admittance analysis, marked for the translation table
// like the analysis's (analysis/report_texts.h): warnings carry a stable code
// for scripts; their texts are substituted and translated where shown.
//   Substitute(Translate(kFewTemperatures.text), {"2"})
//     -> "Only 2 temperatures for the Arrhenius line (3 or more wanted)" (English)

#include <string_view>

#include "core/analysis/analysis.h"
#include "core/language/language.h"

namespace tomvela::analysis::texts {

// %1 the count.
inline constexpr WarningText kFewTemperatures{
    "few_temperatures",
    TOMVELA_TRANSLATE_NOOP("Core", "Arrhenius の直線に使える温度が %1 点しかありません (3 点以上を勧めます)")};
// %1 and %2 the two temperatures [K], lower first.
inline constexpr WarningText kInflectionNotRising{
    "f0_not_rising",
    TOMVELA_TRANSLATE_NOOP("Core", "変曲周波数が %1 K から %2 K で上がっていません")};
// %1 the temperature [K] (or the file), %2 the reason's code.
inline constexpr WarningText kTemperatureLeftOut{
    "temperature_left_out",
    TOMVELA_TRANSLATE_NOOP("Core", "%1 を Arrhenius の直線から外しました: %2")};
// %1 the file.
inline constexpr WarningText kSpectrumWithoutTemperature{
    "no_temperature",
    TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 は温度がわからないため使いませんでした")};
inline constexpr WarningText kRsUpperBound{
    "rs_upper_bound",
    TOMVELA_TRANSLATE_NOOP("Core", "Rs は掃引の Re Z の最小値で、真の Rs の上限です")};
inline constexpr WarningText kNoArrhenius{
    "no_arrhenius",
    TOMVELA_TRANSLATE_NOOP("Core", "使える温度が 2 点未満のため Arrhenius の直線を求めません")};
// %1 the spread [meV].
inline constexpr WarningText kDefectPeaksSpread{
    "defect_peaks_spread",
    TOMVELA_TRANSLATE_NOOP("Core", "各温度の N_t のピークは同じエネルギーに揃うはずですが %1 meV ばらついています")};
inline constexpr WarningText kNoDefectSpectrum{
    "no_defect_spectrum",
    TOMVELA_TRANSLATE_NOOP("Core", "欠陥スペクトルには εs, 電極面積, Vbi と Arrhenius の直線が必要です")};

// An error: %1 the file.
inline constexpr std::string_view kNotFrequencySweep =
    TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 は周波数の掃引ではありません");

// The text report.
inline constexpr std::string_view kAdmittanceHeading =
    TOMVELA_TRANSLATE_NOOP("Core", "アドミタンス分光");
inline constexpr std::string_view kUsable = TOMVELA_TRANSLATE_NOOP("Core", "使用");
inline constexpr std::string_view kDefectHeading =
    TOMVELA_TRANSLATE_NOOP("Core", "欠陥スペクトル (Walter)");

}  // namespace tomvela::analysis::texts
