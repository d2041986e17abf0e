// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drawing a chart at a size other than its own, for the pictures that are
// not the screen picture: the chart is laid out as a chart of the given
// size in screen pixels (96 per inch) and drawn through the painter, whose
// transform may scale it to any resolution. Lines and text are drawn with
// widths that scale with the painter (no one-pixel cosmetic pens), so a
// 3.125 times larger drawing has 3.125 times thicker lines.
//   DrawChartAt(chart, painter, {288, 192}) with painter.scale(3.125, 3.125)
//     -> a 900 x 600 pixel drawing of a 3 x 2 inch chart at 300 dpi

#include <QSize>

class QCPPainter;
class QCustomPlot;

namespace tomvela {

// Draws with the ranges and points in force, then lays the chart out again
// for its own size, so the chart on screen, its plot area and its mouse
// handling are as before. Any plot is drawn the same way.
void DrawChartAt(QCustomPlot& chart, QCPPainter& painter, QSize layout_size);

}  // namespace tomvela
