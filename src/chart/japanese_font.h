// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Finding an installed face that writes Japanese, for the windows and the
// analysis charts (a proportional Gothic) and the calculator's charts (a
// proportional Mincho).

#include <QString>
#include <initializer_list>

namespace tomvela {

// The first of preferred that is installed; else the first face for Japanese
// that fits; else the first face for Japanese; else "" (Qt's default face).
//   FindJapaneseFamily({"IPAPGothic"}, ...) -> "IPAPGothic" where it is installed
QString FindJapaneseFamily(std::initializer_list<const char*> preferred,
                           bool (*fits)(const QString& family));

// The charts' face: a proportional Mincho with Japanese glyphs, IPA P Mincho
// where it is installed, else any Mincho, else any face that writes Japanese.
QString ChartFontFamily();

// The analysis window's charts' and the batch figure's face, the windows'
// own: a proportional Gothic with Japanese glyphs, IPA P Gothic where it is
// installed, else any proportional face that writes Japanese.
QString FigureFontFamily();

}  // namespace tomvela
