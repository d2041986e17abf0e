// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sweep settings window: start, end and step in volts as texts, and the
// Set button, which has the Application check them (calculator_commands.h).

#include <QWidget>

#include "core/model/model.h"
#include "core/text/text.h"

class QLineEdit;
class QPushButton;

namespace tomvela::app {

class CalculatorCommands;

class SettingsWindow : public QWidget {
 public:
  // The fields start with the default sweep, written with field_format's
  // decimal separator.
  SettingsWindow(CalculatorCommands& app, NumberFormat field_format);

  SweepTexts Texts() const;
  // Writes the three texts into the fields, as typed; nothing is checked
  // until Set or Start.
  void SetTexts(const SweepTexts& texts);
  void SetApplyEnabled(bool enabled);

 private:
  QLineEdit* start_edit_ = nullptr;
  QLineEdit* end_edit_ = nullptr;
  QLineEdit* step_edit_ = nullptr;
  QPushButton* apply_button_ = nullptr;
};

}  // namespace tomvela::app
