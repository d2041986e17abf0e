// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The picture options of tomvela-cli, read from their texts:
//   --picture-size WxHin | WxHpx   a PNG picture's size, in inches (at --dpi)
//                                  or pixels; default 6x4in
//   --dpi N                        a PNG picture's resolution; default 300
//   --picture-format bmp|png|svg|pdf|csv
//                                  the format of a picture written to standard
//                                  output ("-"); default bmp. A file's format
//                                  follows the extension of its name.
//   ("3x2in", "300", nullopt) -> {{900, 600, 300}, kBmp}
//   ("900x600px", "150", "png") -> {{900, 600, 150}, kPng}
//   ("3x2", ...) -> error "--picture-size takes WxHin or WxHpx, such as 3x2in"

#include <optional>
#include <string>

#include "core/files/files.h"

namespace tomvela::cli {

struct PictureOptions {
  RasterSize png = kDefaultRasterSize;
  PictureFormat standard_output_format = PictureFormat::kBmp;
};

struct ParsedPictureOptions {
  PictureOptions options;
  std::string error;  // a usage error when not empty
};

ParsedPictureOptions ParsePictureOptions(const std::optional<std::string>& size,
                                         const std::optional<std::string>& dpi,
                                         const std::optional<std::string>& format);

}  // namespace tomvela::cli
