// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widgets/locale_format.h"

namespace tomvela::app {

NumberFormat NumberFormatOf(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  // A unit below 0x80 fits one char, so the cast loses nothing; otherwise the default NumberFormat
  // stands.
  if (point.size() != 1 || point[0].unicode() >= 0x80) return NumberFormat{};
  return NumberFormat{static_cast<char>(point[0].unicode())};
}

}  // namespace tomvela::app
