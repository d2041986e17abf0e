// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/characteristic/chart_picture.h"

#include <QImage>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "chart/characteristic/characteristic_chart.h"
#include "chart/pictures/scaled_pictures.h"
#include "core/files/files.h"

namespace tomvela {
namespace {

constexpr const char* kNoLog = "a plot has no log to write its points from";

// The paper of a plot that sets no background of its own: QCustomPlot's white.
const QColor kPlotPaper(Qt::white);

// The document title in the interface's language, as the chart shows it.
PictureSource SourceOf(CharacteristicChart& chart) {
  const std::string_view title = Translate(chart.settings().title);
  return {chart, QSize(kChartWidth, kChartHeight), chart.palette().color(QPalette::Button),
          QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()))};
}

// A plot's pictures have its size on screen, at least a pixel each way.
PictureSource SourceOf(QCustomPlot& plot) {
  return {plot, plot.size().expandedTo(QSize(1, 1)), kPlotPaper, plot.windowTitle()};
}

// The plot drawn as on screen at its screen size.
QImage RenderPlot(const PictureSource& source) {
  QImage image(source.screen_size, QImage::Format_RGB32);
  image.fill(source.paper);
  QCPPainter painter(&image);
  source.plot.toPainter(&painter, source.screen_size.width(), source.screen_size.height());
  painter.end();
  return image;
}

std::string Encode(const PictureSource& source, PictureFormat format, const RasterSize& png,
                   const std::function<std::string()>& bmp) {
  switch (format) {
    case PictureFormat::kBmp:
      return bmp();
    case PictureFormat::kPng:
      return EncodePng(source, png);
    case PictureFormat::kSvg:
      return EncodeSvg(source);
    case PictureFormat::kPdf:
      return EncodePdf(source);
    case PictureFormat::kCsv:
      break;
  }
  throw std::invalid_argument("the plotted points are written from the log, not drawn");
}

}  // namespace

std::string EncodePicture(CharacteristicChart& chart, PictureFormat format, const RasterSize& png) {
  return Encode(SourceOf(chart), format, png, [&chart] { return chart.RenderBmp(); });
}

void SaveChartPicture(CharacteristicChart& chart, const std::string& path, const RasterSize& png) {
  WriteFileAtomically(path, EncodePicture(chart, PictureFormatOf(path), png));
}

std::string EncodePlotPicture(QCustomPlot& plot, PictureFormat format, const RasterSize& png) {
  if (format == PictureFormat::kCsv) throw std::invalid_argument(kNoLog);
  const PictureSource source = SourceOf(plot);
  return Encode(source, format, png, [&source] { return EncodeBmp(RenderPlot(source)); });
}

}  // namespace tomvela
