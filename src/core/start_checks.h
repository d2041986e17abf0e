#pragma once
// The checks Start makes before a run, in this order; the first that fails
// gives its message:
//   1 Edit1 positive                       "ドナー密度が正しくありません"
//   2 Edit2 positive                       "半導体の比誘電率が正しくありません"
//   3 Edit3 not empty                      "拡散電位が正しくありません"
//   4 end <= Vd (Vd converted, then end)   "拡散電位が測定終了電圧よりも低いため計算できません。"
//     (this one also brings up the settings window)
//   5 Edit4 positive                       "電極面積が正しくありません"
//   6 a characteristic selected            "描画したい特性を選んで下さい"
// "Positive" is: not empty and the converted number above 0. A text that is
// not empty and does not convert throws the conversion error (error.h) where
// it is first converted.
//   {"", "10", "0.6", "1", "0.59", true, true} -> "ドナー密度が正しくありません"
//   {" 5 ", "10", "0.6", "1", "0.59", true, true} -> passes

#include <string>
#include <string_view>

#include "core/number_parse.h"

namespace tomvela {

struct StartTexts {
  std::string donor_density;        // Edit1
  std::string permittivity;         // Edit2
  std::string diffusion_potential;  // Edit3
  std::string electrode_area;       // Edit4
  std::string sweep_end;            // the settings window's end text
  bool cv_selected = true;          // CheckBox1
  bool inv_selected = true;         // CheckBox2
};

struct StartCheck {
  bool passed = true;
  std::string_view message;    // when refused
  bool show_settings = false;  // refused by check 4
};

StartCheck CheckStartTexts(const StartTexts& texts, NumberFormat format);

}  // namespace tomvela
