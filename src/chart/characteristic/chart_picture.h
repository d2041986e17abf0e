// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Saving a chart as a picture, in the format the extension of its name
// chooses (core/files/picture_format.h), case-insensitive:
//   .png  a raster picture of the size and resolution asked for
//         (scaled_pictures.h; 6 x 4 inches at 300 dpi unless told)
//   .svg, .pdf  vector pictures (scaled_pictures.h)
//   any other extension, or none: a Windows bitmap, a "BM" file header and
//   the device-independent bitmap of the whole chart, kChartWidth x
//   kChartHeight, as drawn on screen.
// A .csv name is no picture: the plotted points are written from the log
// (core/files/plotted_points_csv.h).

#include <string>

#include "core/files/files.h"

class QCustomPlot;

namespace tomvela {

class CharacteristicChart;

// The chart as a file of format, in memory; png is the size of a kPng
// picture. Throws std::invalid_argument for kCsv.
std::string EncodePicture(CharacteristicChart& chart, PictureFormat format,
                          const RasterSize& png = kDefaultRasterSize);

// Draws chart and writes it to path, creating or replacing the file through
// WriteFileAtomically, whose Error (the user's message) passes through, such
// as "ファイル <path> を作成できません" or "ストリームへの書き込みエラー".
// The picture is made in full before the file is touched.
//   "cv.bmp", "cv.jpg", "cv" -> bitmap    "cv.PNG" -> PNG of png's size
void SaveChartPicture(CharacteristicChart& chart, const std::string& path,
                      const RasterSize& png = kDefaultRasterSize);

// Any other plot as a file of format, in memory: the bitmap, SVG and PDF at
// the plot's size on screen, the PNG of png's size, on QCustomPlot's white
// paper, the SVG and PDF titled with the plot's window title. Throws
// std::invalid_argument for kCsv.
//   a 400 x 300 plot, kBmp -> a 400 x 300 bitmap file
std::string EncodePlotPicture(QCustomPlot& plot, PictureFormat format,
                              const RasterSize& png = kDefaultRasterSize);

}  // namespace tomvela
