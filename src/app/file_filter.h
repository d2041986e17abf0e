// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// File dialog filters written the way the program's dialogs declare them,
// "caption|patterns|caption|patterns", patterns separated by ";".

#include <QString>
#include <QStringList>

namespace tomvela::app {

// One Qt name filter per caption: "caption (pattern pattern)". A dialog with
// QFileDialog::HideNameFilterDetails shows the caption alone, as written.
//   "ﾃｷｽﾄ|*.txt"              -> {"ﾃｷｽﾄ (*.txt)"}
//   "Src(*.c;*.h)|*.c;*.h"    -> {"Src(*.c;*.h) (*.c *.h)"}
//   "A|*.a|B"                 -> {"A (*.a)", "B (*)"}   (a caption alone)
//   ""                        -> {}
QStringList NameFilters(const QString& filter);

}  // namespace tomvela::app
