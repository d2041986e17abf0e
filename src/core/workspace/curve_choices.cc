// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/curve_choices.h"

#include <algorithm>
#include <iterator>

namespace tomvela::analysis {
namespace {

// Holds the fixed choice lists and converts between a stored setting and its place in them. That
// place is the index a CurveChange carries, so reordering a table changes what a given index
// means. The empty value stands first in each table, which makes an unset setting map to 0, while
// kSeries maps to 2.
constexpr BiasChoice kBiasChoices[] = {
    {std::nullopt, texts::kBiasAutomatic},
    {BiasConvention::kForwardPositive, texts::kForwardPositive},
    {BiasConvention::kReversePositive, texts::kReversePositive},
};
constexpr DopingChoice kDopingChoices[] = {
    {std::nullopt, texts::kDopingUnknown},
    {DopingType::kN, texts::kDopingN},
    {DopingType::kP, texts::kDopingP},
};
constexpr ModelChoice kModelChoices[] = {
    {std::nullopt, texts::kModelAutomatic},
    {CapacitanceModel::kParallel, texts::kParallelModel},
    {CapacitanceModel::kSeries, texts::kSeriesModel},
};

template <typename Choices, typename Value, typename Member>
std::size_t IndexOf(const Choices& choices, const Value& value, Member member) {
  const auto found = std::find_if(std::begin(choices), std::end(choices),
                                  [&](const auto& c) { return c.*member == value; });
  // Without a match, found is the end and the result is the list's length, 3 for these tables,
  // which is no valid index.
  return static_cast<std::size_t>(std::distance(std::begin(choices), found));
}

}  // namespace

// The spans refer to arrays of static lifetime, so callers may keep them.
std::span<const BiasChoice> BiasChoices() { return kBiasChoices; }
std::span<const DopingChoice> DopingChoices() { return kDopingChoices; }
std::span<const ModelChoice> ModelChoices() { return kModelChoices; }

std::size_t BiasChoiceOf(std::optional<BiasConvention> bias) {
  return IndexOf(kBiasChoices, bias, &BiasChoice::bias);
}

std::size_t DopingChoiceOf(std::optional<DopingType> type) {
  return IndexOf(kDopingChoices, type, &DopingChoice::type);
}

std::size_t ModelChoiceOf(std::optional<CapacitanceModel> model) {
  return IndexOf(kModelChoices, model, &ModelChoice::model);
}

std::string BiasUsedText(const MottSchottkyFit& fit) {
  // Two outcomes only: whatever is not kForwardPositive is worded as reverse-positive.
  std::string text(Translate(fit.bias == BiasConvention::kForwardPositive
                                 ? texts::kForwardPositive
                                 : texts::kReversePositive));
  text += " (";
  text += Translate(fit.bias_from_option ? texts::kBiasChosen : texts::kBiasFromSlope);
  text += ')';
  return text;
}

}  // namespace tomvela::analysis
