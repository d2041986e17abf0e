// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tomvela::app {

// Searches Qt's own translations directory and installs translator only once loaded; Qt does not
// own it, so the caller must keep it alive.
bool InstallQtTranslation(QTranslator& translator, const QLocale& locale) {
  if (!translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  return QCoreApplication::installTranslator(&translator);
}

}  // namespace tomvela::app
