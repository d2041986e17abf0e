// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The decimal separator the fields use, taken from the user's locale once at
// start-up.

#include <QLocale>

#include "core/text/text.h"

namespace tomvela::app {

// The locale's decimal separator; "." when the locale's is not a single
// ASCII character (the fields are read byte by byte).
//   QLocale::c() -> '.'     QLocale(German) -> ','     QLocale(Arabic, Egypt) -> '.'
NumberFormat NumberFormatOf(const QLocale& locale);

inline NumberFormat SystemNumberFormat() { return NumberFormatOf(QLocale::system()); }

}  // namespace tomvela::app
