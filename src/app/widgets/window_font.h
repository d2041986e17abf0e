// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The windows' font: a proportional Gothic face with Japanese glyphs.

#include <QFont>

namespace tomvela::app {

inline constexpr int kWindowFontPixels = 12;
inline constexpr int kSuperscriptFontPixels = 11;

// IPAPGothic when it is installed, otherwise the first proportional face the
// font database lists for Japanese, otherwise the default face.
QFont WindowFont(int pixel_size = kWindowFontPixels);

}  // namespace tomvela::app
