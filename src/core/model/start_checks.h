// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The checks Start makes before a run, in this order; the first that fails
// gives its message:
//   1 Nd positive                       "ドナー密度が正しくありません"
//   2 es positive                       "半導体の比誘電率が正しくありません"
//   3 Vd not empty                      "拡散電位が正しくありません"
//   4 end <= Vd (Vd converted, then end) "拡散電位が測定終了電圧よりも低いため計算できません。"
//     (this one also brings up the sweep settings)
//   5 S positive                        "電極面積が正しくありません"
//   6 a characteristic selected         "描画したい特性を選んで下さい"
// "Positive" is: not empty and the converted number above 0. A text that is
// not empty and does not convert throws the conversion error (error.h) where
// it is first converted. Each text is converted once; the numbers of a pass
// are the run's parameters.
//   {{"", "10", "0.6", "1"}, "0.59", {}}    -> "ドナー密度が正しくありません"
//   {{" 5 ", "10", "0.6", "1"}, "0.59", {}} -> passes with {5, 10, 0.6, 1}

#include <optional>
#include <string>
#include <string_view>

#include "core/model/characteristic.h"
#include "core/model/junction_texts.h"

namespace tomvela {

struct StartTexts {
  JunctionTexts parameters;
  std::string sweep_end;  // the sweep settings' end text
  Selection selection;
};

struct StartCheck {
  std::optional<JunctionParameters> parameters;  // when every check passed
  std::string_view message;                      // when refused: a messages.h text, untranslated
  bool show_sweep_settings = false;              // refused by check 4

  bool passed() const { return parameters.has_value(); }
};

StartCheck CheckStartTexts(const StartTexts& texts, NumberFormat format);

}  // namespace tomvela
