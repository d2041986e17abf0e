// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a saved chart becomes, chosen by the extension of the file's name
// (case-insensitive, of the last path component only). Any other extension,
// or none, gives the Windows bitmap the program has always written.
//   "cv.PNG" -> kPng    "out/cv.svg" -> kSvg    "cv.pdf" -> kPdf
//   "cv.csv" -> kCsv    "cv.jpg" -> kBmp        "cv" -> kBmp
//   "cv.png/x" -> kBmp (a folder's extension is no file's)
//   ".png" -> kBmp (a hidden file's name, not an extension)

#include <optional>
#include <string_view>

namespace tomvela {

enum class PictureFormat {
  kBmp,  // the chart's screen picture, 297 x 250 pixels
  kPng,  // a raster picture of a chosen size and resolution (raster_size.h)
  kSvg,  // vector, text kept as text
  kPdf,  // vector, one page
  kCsv,  // the plotted points as text (plotted_points_csv.h)
};

PictureFormat PictureFormatOf(std::string_view path);

// The format by its name as an option gives it, case-insensitive:
//   "png" -> kPng, "BMP" -> kBmp, "jpeg" -> nullopt
std::optional<PictureFormat> PictureFormatNamed(std::string_view name);

// The extension a name of the format ends with: kPng -> ".png".
std::string_view ExtensionOf(PictureFormat format);

}  // namespace tomvela
