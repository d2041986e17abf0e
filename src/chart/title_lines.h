// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A chart title broken into lines that each fit the width the chart gives
// it, at spaces, so that a long title is shown whole rather than cut at both
// ends. A title that fits stays one line; one that needs two is broken where
// its lines come out the most even, as a centred title reads best; a word
// wider than the space alone keeps a line of its own.
//   "C-V characteristic of the Schottky junction device", 277 px in a 12 px
//     serif -> "C-V characteristic of the\nSchottky junction device"
//   "ショットキー接合素子のC-V特性", 277 px -> itself

#include <QFontMetrics>
#include <QString>

namespace tomvela {

QString TitleLines(const QString& title, const QFontMetrics& metrics, int width);

}  // namespace tomvela
