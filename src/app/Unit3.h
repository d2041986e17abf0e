#pragma once
// The sweep settings window: start, end and step as texts, the Set button,
// and the never-shown field that holds the sweep validity flag.

#include <string>

#include <QWidget>

#include "core/number_parse.h"
#include "core/window_view.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm3 : public QWidget, public tomvela::SettingsView {
 public:
  explicit TForm3(tomvela::NumberFormat number_format);

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* Edit1 = nullptr;  // start [V]
  QLineEdit* Edit2 = nullptr;  // end [V]
  QLineEdit* Edit3 = nullptr;  // step [V]
  QPushButton* Button1 = nullptr;  // Set
  QLineEdit* Edit4 = nullptr;  // the flag: "", "0" or "1"; never visible

  void Button1Click();  // Set; an error shows the error box

  // tomvela::SettingsView
  std::string StartText() const override;
  std::string EndText() const override;
  std::string StepText() const override;
  std::string FlagText() const override;
  void SetFlagText(const std::string& text) override;
  void SetVisible(bool visible) override;
  void ShowMessage(const std::string& text) override;

 private:
  tomvela::NumberFormat number_format_;
};

extern TForm3* Form3;
