// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A C-V series read against the admittance spectra of the same cell: a row
// whose test frequency lies above the inflection frequency at its
// temperature (InflectionFrequencyAt) measured a capacitance the slow
// response no longer follows, so its N and Vbi are not the doping and the
// built-in potential. Such a row gets the warning above_inflection.
//
//   spectra with f0 66 kHz at 143 K and 0.2 MHz at 163 K (and their line);
//   rows 153 K at 100 kHz (f0 ≈ 0.12 MHz there) -> unchanged,
//        133 K at 100 kHz (f0 below 66 kHz)     -> above_inflection
//   rows without a temperature or frequency, or no Arrhenius line -> unchanged

#include "core/admittance/admittance_analysis.h"
#include "core/analysis/analysis.h"
#include "core/language/language.h"
#include "core/series/series.h"

namespace tomvela::analysis {

namespace texts {
inline constexpr WarningText kAboveInflection{
    "above_inflection",
    TOMVELA_TRANSLATE_NOOP("Core",
                           "この周波数では遅い応答が追従しません: ここでの N と Vbi はドーピングと"
                           "拡散電位ではありません")};
}  // namespace texts

void MarkAboveInflection(Series& series, const Admittance& admittance);

}  // namespace tomvela::analysis
