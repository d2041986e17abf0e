// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis window's choices for the current curve: the bias convention
// and the doping type (lists of the core's choices, core/workspace/
// curve_choices.h), the N(W) window in points (a field committed on Enter or
// focus loss, as the window's others), and which convention the fit used and
// how it was known. Each control calls one of the controller's commands.
//
//   a reverse-positive curve, bias automatic
//     -> bias list "自動 (1/C^2 の傾きの符号から)", window "5",
//        used "逆方向が正 (reverse-positive) (1/C^2 の傾きの符号から判定)"

#include <QString>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace tomvela::analysis {
struct SessionCurve;
}

namespace tomvela::app {

class AnalysisController;

class CurveChoiceControls {
 public:
  // Adds the rows to form; the connections live as long as owner.
  CurveChoiceControls(QWidget& owner, QFormLayout& form, AnalysisController& controller);

  // The curve's choices and what its fit used; none: empty and turned off.
  void Show(const analysis::SessionCurve* curve);
  // Cuts the controls' connections to owner (before it is destroyed).
  void Disconnect(QWidget& owner);

 private:
  QComboBox* bias_ = nullptr;
  QComboBox* doping_type_ = nullptr;
  QLineEdit* profile_window_ = nullptr;
  QLabel* bias_used_ = nullptr;
  QString shown_window_;  // the field's text as last shown
};

}  // namespace tomvela::app
