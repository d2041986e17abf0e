// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/interface_language.h"

#include <QCoreApplication>
#include <QLocale>

#include "app/qt_translation.h"
#include "core/errors/errors.h"

namespace tomvela::app {

InterfaceLanguage::InterfaceLanguage(Language language) : previous_(CurrentLanguage()) {
  SetLanguage(language);
  const bool english = language == Language::kEnglish;
  // Qt's English texts are its source texts: a missing qtbase_en changes nothing.
  InstallQtTranslation(qt_texts_, QLocale(english ? QLocale::English : QLocale::Japanese));
  if (!english) return;
  // Embedded at build time (qt_add_translations in src/app/CMakeLists.txt).
  if (!program_texts_.load(QStringLiteral(":/i18n/tomvela_en.qm")) ||
      !QCoreApplication::installTranslator(&program_texts_)) {
    SetLanguage(previous_);
    throw Error("tomvela_en.qm is missing from this build");
  }
}

InterfaceLanguage::~InterfaceLanguage() {
  QCoreApplication::removeTranslator(&program_texts_);
  QCoreApplication::removeTranslator(&qt_texts_);
  SetLanguage(previous_);
}

}  // namespace tomvela::app
