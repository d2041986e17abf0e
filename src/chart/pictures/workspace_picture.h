// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A chart of the analysis window (savable_chart.h) saved or copied, in the
// format the extension of the name chooses (core/files/picture_format.h):
//   .png       a raster picture of the size asked for, its dpi recorded
//   .svg, .pdf the same size in inches, as vector pictures: {1800, 1200,
//              300} -> 6 x 4 inches, the chart laid out at 576 x 384 points
//   .csv       every series it plots, as the chart's Csv() writes them
//   any other  a bitmap of the chart as on screen
// The file is written through WriteFileAtomically, whose Error (the user's
// message) passes through; the content is made in full first.
//   "cv.svg", {900, 600, 300} -> an SVG of 3 x 2 inches

#include <QImage>
#include <string>

#include "core/files/files.h"

namespace tomvela {

class SavableChart;

std::string EncodeWorkspaceChart(SavableChart& chart, PictureFormat format,
                                 const RasterSize& size);
void SaveWorkspaceChart(SavableChart& chart, const std::string& path, const RasterSize& size);
// The chart as on screen, for the clipboard.
QImage WorkspaceChartImage(SavableChart& chart);

}  // namespace tomvela
