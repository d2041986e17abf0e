#include "core/files/raster_size.h"

#include <cmath>

namespace tomvela {
namespace {

constexpr double kMetresPerInch = 0.0254;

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
    return "the resolution must be 10 to 4800 dpi";
  }
  for (int side : {size.width, size.height}) {
    if (side < kMinRasterSide || side > kMaxRasterSide) {
      return "each side of the picture must be 16 to 10000 pixels";
    }
  }
  return "";
}

int DotsPerMetre(double dpi) { return static_cast<int>(std::lround(dpi / kMetresPerInch)); }

}  // namespace tomvela
