// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A value under the mouse as the analysis window's charts show it: the
// quantity, four significant digits and the unit.
//
//   CursorValueText("V", 0.25, "V")         -> "V = 0.25 V"
//   CursorValueText("N", 1.234567e16, "cm⁻³") -> "N = 1.235e+16 cm⁻³"
//   CursorValueText("1/C²", 2.5, "")        -> "1/C² = 2.5"
//
// A chart's CursorReadout keeps the text shown and tells its listener when
// the text changes:
//   readout.Show("V = 0.25 V") -> listener("V = 0.25 V");  again -> nothing

#include <QString>
#include <functional>

namespace tomvela {

QString CursorValueText(const QString& name, double value, const QString& unit);

class CursorReadout {
 public:
  void SetListener(std::function<void(const QString&)> listener);
  void Show(const QString& text);
  const QString& Text() const { return text_; }

 private:
  QString text_;
  std::function<void(const QString&)> listener_;
};

}  // namespace tomvela
