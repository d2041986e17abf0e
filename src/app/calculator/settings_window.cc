// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/calculator/settings_window.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/calculator/calculator_commands.h"
#include "app/widgets/controls.h"
#include "app/widgets/window_font.h"
#include "app/widgets/window_place.h"

namespace tomvela::app {
namespace {

// Builds the sweep settings window and moves its three texts in and out as UTF-8 strings. Nothing
// is parsed here: a click on the button only calls the command object, and the values are read
// through Texts().
constexpr QRect kSettingsWindowFrame{514, 578, 291, 106};

QString SettingsTr(const char* text) { return QCoreApplication::translate("SettingsWindow", text); }

// text arrives already formatted. Each field sits 8 pixels higher than its label, so y values 8,
// 32 and 56 go with labels at 16, 40 and 64.
QLineEdit* MakeEdit(QWidget* parent, const char* name, const std::string& text, int y) {
  auto* edit = Named(new QLineEdit(QString::fromStdString(text), parent), name);
  edit->setGeometry(104, y, 121, 20);
  return edit;
}

}  // namespace

SettingsWindow::SettingsWindow(CalculatorCommands& app, NumberFormat field_format) {
  setWindowTitle(SettingsTr(QT_TRANSLATE_NOOP("SettingsWindow", "変化電圧")));
  setFont(WindowFont());
  PlaceWindow(this, kSettingsWindowFrame);

  AddLabel(this, "start_label", SettingsTr(QT_TRANSLATE_NOOP("SettingsWindow", "測定開始電圧:[V]")),
           {8, 16});
  AddLabel(this, "end_label", SettingsTr(QT_TRANSLATE_NOOP("SettingsWindow", "測定終了電圧:[V]")),
           {8, 40});
  AddLabel(this, "step_label", SettingsTr(QT_TRANSLATE_NOOP("SettingsWindow", "増分値[V]")),
           {8, 64});
  const SweepTexts defaults = DefaultSweepTexts(field_format);
  start_edit_ = MakeEdit(this, "sweep_start_edit", defaults.start, 8);
  end_edit_ = MakeEdit(this, "sweep_end_edit", defaults.end, 32);
  step_edit_ = MakeEdit(this, "sweep_step_edit", defaults.step, 56);
  // The member is kept for SetApplyEnabled; the local name serves only the setup below.
  auto* apply = apply_button_ =
      Named(new QPushButton(SettingsTr(QT_TRANSLATE_NOOP("SettingsWindow", "Set")), this),
            "apply_button");
  apply->setGeometry(232, 16, 49, 41);
  apply->setAutoDefault(false);  // Enter in a field does not press it

  setTabOrder(start_edit_, end_edit_);
  setTabOrder(end_edit_, step_edit_);
  setTabOrder(step_edit_, apply);
  // The capture refers to the caller's object, not to the parameter, so it holds after the
  // constructor returns. That object must outlive this window.
  connect(apply, &QPushButton::clicked, this, [&app] { app.ApplySweepSettings(); });
}

SweepTexts SettingsWindow::Texts() const {
  // Positional: start, end, step, as SweepTexts declares them.
  return {start_edit_->text().toStdString(), end_edit_->text().toStdString(),
          step_edit_->text().toStdString()};
}

}  // namespace tomvela::app

namespace tomvela::app {

// Affects the button alone; the fields stay editable.
void SettingsWindow::SetApplyEnabled(bool enabled) { apply_button_->setEnabled(enabled); }

// Setting the texts does not press the button, so ApplySweepSettings is not called.
void SettingsWindow::SetTexts(const SweepTexts& texts) {
  start_edit_->setText(QString::fromStdString(texts.start));
  end_edit_->setText(QString::fromStdString(texts.end));
  step_edit_->setText(QString::fromStdString(texts.step));
}

}  // namespace tomvela::app
