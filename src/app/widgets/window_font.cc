// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widgets/window_font.h"

#include <QFontDatabase>

#include "chart/japanese_font.h"

namespace tomvela::app {

QFont WindowFont(int pixel_size) {
  // The search runs once, at the first call, and later calls reuse its answer, so a face installed
  // while the program runs is not noticed.
  static const QString family =
      FindJapaneseFamily({"IPAPGothic", "IPA Pゴシック"}, [](const QString& candidate) {
        return !QFontDatabase::isFixedPitch(candidate);
      });
  QFont font;
  if (!family.isEmpty()) font.setFamily(family);
  font.setPixelSize(pixel_size);
  return font;
}

}  // namespace tomvela::app
