// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The windows' language: while an InterfaceLanguage lives, the texts of the
// windows made after it (tr), of the core (Translate) and of Qt's own
// dialogs are in its language. Make it after the QApplication and before the
// windows. Its end gives the core back the language it had before.
//   InterfaceLanguage english(Language::kEnglish);
//   Application app(...);  // menus "File", "Settings"; QFileDialog "File name:"
//   InterfaceLanguage japanese(Language::kJapanese);
//   Application app(...);  // menus "ファイル", "設定"; QFileDialog "ファイル名:"

#include <QTranslator>

#include "core/language/language.h"

namespace tomvela::app {

class InterfaceLanguage {
 public:
  // Throws tomvela::Error when the program's English texts are missing from
  // the build.
  explicit InterfaceLanguage(Language language);
  ~InterfaceLanguage();
  InterfaceLanguage(const InterfaceLanguage&) = delete;
  InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

 private:
  Language previous_;          // the core's, given back at the end
  QTranslator qt_texts_;       // Qt's own dialogs and buttons
  QTranslator program_texts_;  // the windows; none for Japanese, their source language
};

}  // namespace tomvela::app
