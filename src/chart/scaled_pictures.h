#pragma once
// The chart as PNG, SVG and PDF files, in memory. Each shows the whole chart
// as it draws itself on screen (background, bevel, title, axes, grid, line),
// with the ranges and points in force.
//
// PNG: exactly size.width x size.height pixels, the resolution recorded in
//   its header, the chart laid out at the size in inches (raster_size.h):
//   {900, 600, 300} -> a 900 x 600 picture of a 3 x 2 inch chart, 300 dpi.
// SVG and PDF: vector pictures of the chart's screen size, 297 x 250 pixels
//   at 96 per inch (3.09 x 2.60 inches); the SVG keeps its text as <text>
//   elements, the PDF is one page and embeds the fonts it uses.

#include <string>

#include "core/files/raster_size.h"

namespace tomvela {

class CharacteristicChart;

// Throws std::bad_alloc when the picture's memory is not there.
std::string EncodePng(CharacteristicChart& chart, const RasterSize& size);
std::string EncodeSvg(CharacteristicChart& chart);
std::string EncodePdf(CharacteristicChart& chart);

}  // namespace tomvela
