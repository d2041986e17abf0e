// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/picture_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/language/language.h"

namespace tomvela::cli {
namespace {

// Turns up to three option texts into picture options, or into one translated usage error.
// ParsePictureOptions checks the resolution, the size, the pixel size the two give together, and
// last the format; the first failure returns at once. The options may then be partly filled, so a
// caller has to look at error before using them. A missing text leaves its default in place. The
// messages are only marked here and are translated when an error is built, so they follow the
// language in force at that moment.
constexpr const char* kDpiText = TOMVELA_TRANSLATE_NOOP(
    "Cli", "--dpi には 1 インチあたりのピクセル数を指定して下さい (例: 300)");
constexpr const char* kSizeText = TOMVELA_TRANSLATE_NOOP(
    "Cli", "--picture-size には WxHin か WxHpx を指定して下さい (例: 3x2in, 900x600px)");
constexpr const char* kSizeProblem = TOMVELA_TRANSLATE_NOOP("Cli", "--picture-size と --dpi: %1");
constexpr const char* kFormatText = TOMVELA_TRANSLATE_NOOP(
    "Cli", "--picture-format には bmp, png, svg, pdf, csv のいずれかを指定して下さい");

std::string Tr(const char* text) { return std::string(Translate(text, kCliContext)); }

// The default takes the same inches path as a typed size, so --dpi alone changes the pixels: 6x4in
// at 150 dpi is 900 x 600.
constexpr double kDefaultWidthInches = 6;
constexpr double kDefaultHeightInches = 4;

// The whole of text as a finite number above 0, "." as decimal point.
std::optional<double> PositiveNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "300dpi" parses as 300 and only the
  // end check refuses it.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // "inf" and "nan" parse without an error, hence the test for a finite value.
  if (!std::isfinite(value) || !(value > 0)) return std::nullopt;
  return value;
}

struct SizeText {
  double width;
  double height;
  bool pixels;
};

std::optional<SizeText> ParseSize(std::string_view text) {
  if (text.size() < 2) return std::nullopt;
  const std::string_view unit = text.substr(text.size() - 2);
  if (unit != "in" && unit != "px") return std::nullopt;
  text.remove_suffix(2);
  const std::size_t cross = text.find('x');
  // Only the first "x" splits the text: "3x2x1in" leaves "2x1" as the height, which PositiveNumber
  // refuses.
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = PositiveNumber(text.substr(0, cross));
  const auto height = PositiveNumber(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  const bool pixels = unit == "px";
  // Pixels must be whole, though the number may be written with a fraction or an exponent:
  // "900.0x6e2px" passes, "900.5x600px" does not.
  if (pixels && (*width != std::floor(*width) || *height != std::floor(*height))) {
    return std::nullopt;
  }
  return SizeText{*width, *height, pixels};
}

}  // namespace

ParsedPictureOptions ParsePictureOptions(const std::optional<std::string>& size,
                                         const std::optional<std::string>& dpi,
                                         const std::optional<std::string>& format) {
  ParsedPictureOptions parsed;
  double resolution = kDefaultRasterSize.dpi;
  if (dpi) {
    const auto value = PositiveNumber(*dpi);
    if (!value) {
      parsed.error = Tr(kDpiText);
      return parsed;
    }
    resolution = *value;
  }
  SizeText chosen{kDefaultWidthInches, kDefaultHeightInches, false};
  if (size) {
    const auto value = ParseSize(*size);
    if (!value) {
      parsed.error = Tr(kSizeText);
      return parsed;
    }
    chosen = *value;
  }
  RasterSize& png = parsed.options.png;
  // Converting a double beyond int's range is undefined, so a huge pixel count is cut to 2e9,
  // which still fits, before RasterSizeProblem judges it. A size in pixels keeps the resolution
  // without being scaled by it.
  png = chosen.pixels ? RasterSize{static_cast<int>(std::min(chosen.width, 2e9)),
                                   static_cast<int>(std::min(chosen.height, 2e9)), resolution}
                      : RasterSizeFromInches(chosen.width, chosen.height, resolution);
  if (const std::string problem = RasterSizeProblem(png); !problem.empty()) {
    parsed.error = Substitute(Translate(kSizeProblem, kCliContext), {problem});
    return parsed;
  }
  if (format) {
    const auto named = PictureFormatNamed(*format);
    if (!named) {
      parsed.error = Tr(kFormatText);
      return parsed;
    }
    parsed.options.standard_output_format = *named;
  }
  return parsed;
}

}  // namespace tomvela::cli
