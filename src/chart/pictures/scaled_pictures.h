// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A plot as PNG, SVG and PDF files, in memory, and an image as a bitmap file. Each shows the whole plot as
// it draws itself on screen (for a chart: background, bevel, title, axes,
// grid, lines), with the ranges and points in force.
//
// PNG: exactly size.width x size.height pixels, the resolution recorded in
//   its header, the plot laid out at the size in inches (raster_size.h):
//   {900, 600, 300} -> a 900 x 600 picture of a 3 x 2 inch plot, 300 dpi.
// SVG and PDF: vector pictures of the source's screen size at 96 pixels per
//   inch (a 297 x 250 chart: 3.09 x 2.60 inches); the SVG keeps its text as
//   <text> elements, the PDF is one page and embeds the fonts it uses.

#include <QColor>
#include <QSize>
#include <QString>
#include <string>

#include "core/files/files.h"

class QCustomPlot;
class QImage;

namespace tomvela {

// A plot and what its pictures need besides its drawing.
struct PictureSource {
  QCustomPlot& plot;
  QSize screen_size;  // the size of SVG and PDF pictures, in screen pixels
  QColor paper;       // under the drawing, where the plot paints nothing
  QString title;      // the SVG's and PDF's document title
};

// Throws std::bad_alloc when the picture's memory is not there.
std::string EncodePng(const PictureSource& source, const RasterSize& size);
std::string EncodeSvg(const PictureSource& source);
std::string EncodePdf(const PictureSource& source);

// The image as a Windows bitmap file ("BM" header), in memory. Empty for a
// null image.
//   a 297 x 250 image -> a 297 x 250 bitmap file
std::string EncodeBmp(const QImage& image);

}  // namespace tomvela
