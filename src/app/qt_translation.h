// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Qt's own texts (the file dialogs' "Look in:", "File name:", the standard
// buttons) in the user's language, from the translations installed with Qt.

#include <QLocale>

class QTranslator;

namespace tomvela::app {

// Loads Qt's translation for locale (qtbase_ja.qm for Japanese) into
// translator and installs it in the running application. False when none is
// installed for that language (English needs none).
//   InstallQtTranslation(translator, QLocale(QLocale::Japanese))
//     -> true; QFileDialog then shows "ファイル名:"
bool InstallQtTranslation(QTranslator& translator, const QLocale& locale);

}  // namespace tomvela::app
