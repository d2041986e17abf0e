// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/cursor_text.h"

namespace tomvela {

QString CursorValueText(const QString& name, double value, const QString& unit) {
  constexpr int kCursorDigits = 4;
  QString text = name + QStringLiteral(" = ") + QString::number(value, 'g', kCursorDigits);
  if (!unit.isEmpty()) text += u' ' + unit;
  return text;
}

}  // namespace tomvela
