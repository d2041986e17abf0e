// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The size a PNG picture is saved at, as the size question keeps it from one
// use to the next in the session: the width and height in the unit the user
// chose, and the resolution.
//   {kInches, 3, 2, 300}.Raster()     -> {900, 600, 300}
//   {kPixels, 900, 600, 150}.Raster() -> {900, 600, 150}
//   {kInches, 3, 2, 300}.In(kPixels)  -> {kPixels, 900, 600, 300}

#include <cmath>

#include "core/files/files.h"

namespace tomvela::app {

struct PngSize {
  enum class Unit { kInches, kPixels };
  Unit unit = Unit::kInches;
  double width = 6;   // [unit]
  double height = 4;  // [unit]
  int dpi = 300;

  RasterSize Raster() const {
    if (unit == Unit::kInches) return RasterSizeFromInches(width, height, dpi);
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)),
            static_cast<double>(dpi)};
  }
  // The same size told in another unit; pixels are whole.
  PngSize In(Unit other) const {
    if (other == unit) return *this;
    if (other == Unit::kPixels) {
      const RasterSize raster = Raster();
      return {other, static_cast<double>(raster.width), static_cast<double>(raster.height), dpi};
    }
    return {other, width / dpi, height / dpi, dpi};
  }
};

}  // namespace tomvela::app
