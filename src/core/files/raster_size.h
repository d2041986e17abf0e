// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The size and resolution of a raster (PNG) chart picture. The chart is laid
// out as on a 96 dpi screen at the picture's size in inches, then drawn
// scaled to the resolution, so text and lines keep their size on paper:
//   {900, 600, 300}: a 3 x 2 inch chart laid out on 288 x 192 screen pixels,
//   drawn 3.125 times larger.

#include <string>

namespace tomvela {

struct RasterSize {
  int width = 0;   // [pixels]
  int height = 0;  // [pixels]
  double dpi = 0;  // [pixels per inch], recorded in the file

  bool operator==(const RasterSize&) const = default;
};

// The resolution the chart is laid out at; its screen picture is 297 x 250.
inline constexpr double kLayoutDpi = 96;
// 6 x 4 inches at 300 dpi.
inline constexpr RasterSize kDefaultRasterSize{1800, 1200, 300};
inline constexpr int kMinRasterSide = 16;
inline constexpr int kMaxRasterSide = 10000;
inline constexpr double kMinRasterDpi = 10;
inline constexpr double kMaxRasterDpi = 4800;

// Each side rounded to whole pixels:
//   (3, 2, 300) -> {900, 600, 300}    (6.5, 4, 150) -> {975, 600, 150}
RasterSize RasterSizeFromInches(double width, double height, double dpi);

// What is wrong with size for a picture, in English, or "" when it can be
// drawn: each side 16 to 10000 pixels, 10 to 4800 dpi.
//   {900, 600, 300} -> ""    {900, 600, 0} -> "the resolution must be ..."
std::string RasterSizeProblem(const RasterSize& size);

// Pixels per metre, as a PNG header records the resolution: 300 -> 11811.
int DotsPerMetre(double dpi);

}  // namespace tomvela
