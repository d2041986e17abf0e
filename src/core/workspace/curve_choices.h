// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis window's choices for a curve and the texts it shows of them:
// the bias convention, the doping type and the capacitance model, listed in the order the window
// offers them, and what the fit used. Texts are untranslated (for
// Translate) unless a function says otherwise.
//
//   BiasChoices()[2]   -> {kReversePositive, "逆方向が正 (reverse-positive)"}
//   BiasUsedText(fit of reverse-positive data, bias not chosen)
//     -> "逆方向が正 (reverse-positive) (1/C^2 の傾きの符号から判定)"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/analysis/analysis.h"
#include "core/language/language.h"

namespace tomvela::analysis {

namespace texts {
inline constexpr std::string_view kBiasAutomatic =
    TOMVELA_TRANSLATE_NOOP("Core", "自動 (1/C^2 の傾きの符号から)");
inline constexpr std::string_view kBiasChosen = TOMVELA_TRANSLATE_NOOP("Core", "選択による");
inline constexpr std::string_view kDopingUnknown = TOMVELA_TRANSLATE_NOOP("Core", "不明");
inline constexpr std::string_view kDopingN = TOMVELA_TRANSLATE_NOOP("Core", "n 型 (ドナー N_D)");
inline constexpr std::string_view kDopingP =
    TOMVELA_TRANSLATE_NOOP("Core", "p 型 (アクセプター N_A)");
inline constexpr std::string_view kModelAutomatic =
    TOMVELA_TRANSLATE_NOOP("Core", "ファイルのまま (Cs だけの列は直列、ほかは並列)");
}  // namespace texts

struct BiasChoice {
  std::optional<BiasConvention> bias;  // none: from the fit's slope
  std::string_view text;
};
struct DopingChoice {
  std::optional<DopingType> type;  // none: unknown
  std::string_view text;
};
struct ModelChoice {
  std::optional<CapacitanceModel> model;  // none: as the file's columns say
  std::string_view text;
};

// Automatic, forward-positive, reverse-positive.
std::span<const BiasChoice> BiasChoices();
// Unknown, n, p.
std::span<const DopingChoice> DopingChoices();
// As the file says, parallel, series.
std::span<const ModelChoice> ModelChoices();

// Where the curve's own choice stands in those lists.
std::size_t BiasChoiceOf(std::optional<BiasConvention> bias);
std::size_t DopingChoiceOf(std::optional<DopingType> type);
std::size_t ModelChoiceOf(std::optional<CapacitanceModel> model);

// The convention the fit used and how it was known, translated.
std::string BiasUsedText(const MottSchottkyFit& fit);

}  // namespace tomvela::analysis
