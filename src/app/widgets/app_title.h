// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application title, the caption of every message box and error box.

#include <QString>

namespace tomvela::app {

// The executable's file name without its directory, cut at its first ".",
// its first character in upper case and every other in lower case, so the
// installed "tomvela" keeps the caption "Tomvela".
//   "/usr/bin/tomvela" -> "Tomvela"   "/usr/bin/TOMVELA.exe" -> "Tomvela"
//   "a.b.c"            -> "A"         "C:\\bin\\TomVela.exe" -> "Tomvela"
//   ".hidden"          -> ""
QString ApplicationTitle(const QString& executable_path);

// The title of the running program.
QString ApplicationTitle();

}  // namespace tomvela::app
