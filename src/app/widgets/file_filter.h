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

// Whether the last part of path holds a wildcard ("*", "?" or "["): such a
// name in a dialog's name field is a filter to list files by, not a file to
// write.
//   "/d/*.txt" -> true    "/d/a?.bmp" -> true    "/d/[ab].csv" -> true
//   "/d/a.txt" -> false   "/d[1]/a.txt" -> false (a folder's name)
bool IsNamePattern(const QString& path);

}  // namespace tomvela::app
