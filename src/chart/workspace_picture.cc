// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/workspace_picture.h"

#include <algorithm>
#include <cmath>

#include "chart/chart_picture.h"
#include "chart/scaled_pictures.h"
#include "chart/workspace_chart.h"

namespace tomvela {
namespace {

// The layout size, in screen pixels, of a picture of size's inches.
QSize WorkspaceLayoutSize(const RasterSize& size) {
  // Pixels over dpi are inches: 1200 pixels at 300 dpi are 4 inches, laid out as 4 * kLayoutDpi
  // screen pixels. A tiny side that rounds to 0 becomes 1.
  const auto side = [&size](int pixels) {
    return std::max(1, static_cast<int>(std::lround(pixels * kLayoutDpi / size.dpi)));
  };
  return {side(size.width), side(size.height)};
}

}  // namespace

std::string EncodeWorkspaceChart(WorkspaceChart& chart, PictureFormat format,
                                 const RasterSize& size) {
  const PictureSource source{chart, WorkspaceLayoutSize(size), Qt::white, chart.Title()};
  switch (format) {
    case PictureFormat::kPng:
      return EncodePng(source, size);
    case PictureFormat::kSvg:
      return EncodeSvg(source);
    case PictureFormat::kPdf:
      return EncodePdf(source);
    case PictureFormat::kCsv:
      return DrawnSeriesCsv(chart.axes().csv_header, chart.Drawn());
    // Leaves the switch for the BMP return below it, which takes the chart at its present widget
    // size and does not use size.
    case PictureFormat::kBmp:
      break;
  }
  return EncodeBmp(WorkspaceChartImage(chart));
}

void SaveWorkspaceChart(WorkspaceChart& chart, const std::string& path, const RasterSize& size) {
  // The picture is encoded in full before the write begins, so a failure in encoding leaves a file
  // already at path as it was.
  WriteFileAtomically(path, EncodeWorkspaceChart(chart, PictureFormatOf(path), size));
}

QImage WorkspaceChartImage(WorkspaceChart& chart) {
  return chart.toPixmap(chart.width(), chart.height()).toImage();
}

}  // namespace tomvela
