// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop_identity.h"

#include <QApplication>

#include "app/app_id.h"

namespace tomvela::app {

// Takes both the built-in icon's path and the desktop entry's name from TOMVELA_APP_ID, so the two
// change together.
QIcon ProgramIcon() { return QIcon(QStringLiteral(":/icons/" TOMVELA_APP_ID ".svg")); }

void IdentifyToDesktop() {
  QApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral(TOMVELA_APP_ID));
}

}  // namespace tomvela::app
