// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis window's choices for the current curve: the bias convention,
// the doping type and the capacitance model (lists of the core's choices,
// core/workspace/curve_choices.h), the N(W) window in points and the series
// resistance to remove (fields committed on Enter or focus loss, as the
// window's others), which convention the fit used and how it was known, and
// how its C was had. Each control hands its change to the window, which
// gives it to the rows selected.
//
//   a reverse-positive curve, bias automatic
//     -> bias list "自動 (1/C^2 の傾きの符号から)", window "5",
//        used "逆方向が正 (reverse-positive) (1/C^2 の傾きの符号から判定)"
//   a Cp-G file at 1 MHz, model as the file, no Rs
//     -> model list "ファイルのまま (…)", Rs "", model used
//        "並列 (Cp, G), 周波数 1e+06 Hz, 直列抵抗の補正なし, 範囲内の D 最大 0.21"

#include <QString>
#include <functional>

#include "core/text/text.h"
#include "core/workspace/workspace.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace tomvela::app {

class CurveChoiceControls {
 public:
  using ChangeHandler = std::function<void(const analysis::CurveChange&)>;
  // Adds the rows to form; the connections live as long as owner. Numbers
  // are shown with format's decimal separator.
  CurveChoiceControls(QWidget& owner, QFormLayout& form, ChangeHandler change,
                      NumberFormat format);

  // The curve's choices and what its fit used; none: empty and turned off.
  void Show(const analysis::SessionCurve* curve);
  // Cuts the controls' connections to owner (before it is destroyed).
  void Disconnect(QWidget& owner);

 private:
  NumberFormat format_;
  QComboBox* bias_ = nullptr;
  QComboBox* doping_type_ = nullptr;
  QLineEdit* profile_window_ = nullptr;
  QLabel* bias_used_ = nullptr;
  QComboBox* model_ = nullptr;
  QLineEdit* series_resistance_ = nullptr;
  QLabel* model_used_ = nullptr;
  QString shown_window_;      // the fields' texts as last shown
  QString shown_resistance_;
};

}  // namespace tomvela::app
