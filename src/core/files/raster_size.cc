// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/raster_size.h"

#include <cmath>

#include "core/language/language.h"

namespace tomvela {
namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr const char* kResolutionRange =
    TOMVELA_TRANSLATE_NOOP("Core", "解像度は 10～4800 dpi にして下さい");
constexpr const char* kSideRange =
    TOMVELA_TRANSLATE_NOOP("Core", "画像の各辺は 16～10000 ピクセルにして下さい");

// Rounds to the nearest int, or gives 0 for what no int holds (the size
// check then refuses it).
int RoundedPixels(double pixels) {
  if (!(pixels >= 0 && pixels < 2e9)) return 0;
  return static_cast<int>(std::lround(pixels));
}

}  // namespace

RasterSize RasterSizeFromInches(double width, double height, double dpi) {
  return {RoundedPixels(width * dpi), RoundedPixels(height * dpi), dpi};
}

std::string RasterSizeProblem(const RasterSize& size) {
  if (!(size.dpi >= kMinRasterDpi && size.dpi <= kMaxRasterDpi)) {
    return std::string(Translate(kResolutionRange));
  }
  for (int side : {size.width, size.height}) {
    if (side < kMinRasterSide || side > kMaxRasterSide) {
      return std::string(Translate(kSideRange));
    }
  }
  return "";
}

int DotsPerMetre(double dpi) { return static_cast<int>(std::lround(dpi / kMetresPerInch)); }

}  // namespace tomvela
