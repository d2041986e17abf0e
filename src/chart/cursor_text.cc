// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/cursor_text.h"

#include <utility>

namespace tomvela {

// Formats a named value as text and relays changed text to one listener; without a unit the text
// ends at the number.
QString CursorValueText(const QString& name, double value, const QString& unit) {
  constexpr int kCursorDigits = 4;
  QString text = name + QStringLiteral(" = ") + QString::number(value, 'g', kCursorDigits);
  if (!unit.isEmpty()) text += u' ' + unit;
  return text;
}

void CursorReadout::SetListener(std::function<void(const QString&)> listener) {
  listener_ = std::move(listener);
}

void CursorReadout::Show(const QString& text) {
  if (text == text_) return;
  // Stored before the call, so a listener that reads Text() gets the new text.
  text_ = text;
  if (listener_) listener_(text_);
}

}  // namespace tomvela
