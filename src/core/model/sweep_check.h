// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The check of the three sweep texts (start, end, step, in volts), in this
// order; the first that fails gives its message:
//   1 start not empty                       "測定開始電圧が正しくありません"
//   2 end not empty, and start < end        "測定終了電圧が正しくありません"
//     (converts end, then start)
//   3 step not empty, and step > 0          "増分値が正しくありません"
//   4 start + step <= end, the sum in extended precision (64-bit significand),
//     not rounded to double                 "変化電圧の設定が正しくありません"
//   5 at most kMaxSweepPoints points        "測定点の数が多すぎます"
// A text only counts as empty when it is "": blanks go to the conversion,
// which throws the conversion error (error.h) naming the text.
//   {"-10", "0.59", "0.1"}  -> accepted: {-10, 0.59, 0.1} (106 points)
//   {"0.49", "0.59", "0.1"} -> "変化電圧の設定が正しくありません"
//   {"abc", "", "1"}        -> "測定終了電圧が正しくありません" (no conversion error)

#include <optional>
#include <string>
#include <string_view>

#include "core/model/sweep.h"
#include "core/text/text.h"

namespace tomvela {

struct SweepTexts {
  std::string start;
  std::string end;
  std::string step;

  bool operator==(const SweepTexts&) const = default;
};

// The texts the sweep settings start with: "-10", "0.59" and "0.1", written
// with the fields' decimal separator ("0,59" with a decimal comma).
SweepTexts DefaultSweepTexts(NumberFormat format);

struct SweepCheck {
  std::optional<Sweep> sweep;  // when accepted
  std::string_view message;    // when refused: a messages.h text, untranslated
};

SweepCheck CheckSweepTexts(const SweepTexts& texts, NumberFormat format);

// Converts start, end and step in that order, throwing the conversion error
// of the first that is not a number.
Sweep ConvertSweepTexts(const SweepTexts& texts, NumberFormat format);

// What the sweep settings' last check said.
enum class SweepCheckOutcome { kNotChecked, kAccepted, kRefused };

}  // namespace tomvela
