#pragma once
// The application title, the caption of every message box and error box.

#include <QString>

namespace tomvela::app {

// The executable's file name without its directory, cut at its first ".",
// with every character after the first in lower case.
//   "Tomvela" -> "Tomvela"     "/usr/bin/TOMVELA.exe" -> "Tomvela"
//   "a.b.c"   -> "a"           "C:\\bin\\TomVela.exe" -> "Tomvela"
//   ".hidden" -> ""
QString ApplicationTitle(const QString& executable_path);

// The title of the running program.
QString ApplicationTitle();

}  // namespace tomvela::app
