// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/pictures/workspace_picture.h"

#include <algorithm>
#include <cmath>

#include "chart/pictures/scaled_pictures.h"
#include "chart/pictures/savable_chart.h"

namespace tomvela {
namespace {

// The layout size, in screen pixels, of a picture of size's inches.
QSize WorkspaceLayoutSize(const RasterSize& size) {
  const auto side = [&size](int pixels) {
    // 900 pixels at 300 dpi become 900 * 96 / 300 = 288; a tiny picture still gets one pixel a
    // side.
    return std::max(1, static_cast<int>(std::lround(pixels * kLayoutDpi / size.dpi)));
  };
  return {side(size.width), side(size.height)};
}

}  // namespace

std::string EncodeWorkspaceChart(SavableChart& chart, PictureFormat format,
                                 const RasterSize& size) {
  // The layout size matters to SVG and PDF only; EncodePng works out its own from size.
  const PictureSource source{chart.Plot(), WorkspaceLayoutSize(size), Qt::white, chart.Title()};
  switch (format) {
    case PictureFormat::kPng:
      return EncodePng(source, size);
    case PictureFormat::kSvg:
      return EncodeSvg(source);
    case PictureFormat::kPdf:
      return EncodePdf(source);
    case PictureFormat::kCsv:
      return chart.Csv();
    case PictureFormat::kBmp:
      // Leaves the switch for the bitmap return below, which ignores size and uses the plot's
      // current one.
      break;
  }
  return EncodeBmp(WorkspaceChartImage(chart));
}

void SaveWorkspaceChart(SavableChart& chart, const std::string& path, const RasterSize& size) {
  // The argument is evaluated before the call, so an exception while encoding leaves the file at
  // path untouched.
  WriteFileAtomically(path, EncodeWorkspaceChart(chart, PictureFormatOf(path), size));
}

QImage WorkspaceChartImage(SavableChart& chart) {
  QCustomPlot& plot = chart.Plot();
  // Goes through a QPixmap, so call it on the GUI thread.
  return plot.toPixmap(plot.width(), plot.height()).toImage();
}

}  // namespace tomvela
