/*
 * Turns a chart into the bytes of a picture file in memory, in the format chosen from the path,
 * then passes them to the atomic file writer.
 */
#include "chart/chart_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <stdexcept>

#include "chart/characteristic_chart.h"
#include "chart/scaled_pictures.h"
#include "core/files/atomic_file.h"

namespace tomvela {

std::string EncodeBmp(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "BMP")) return {};
  // The explicit size keeps the zero bytes inside a bitmap; a bare char pointer would end the
  // string at the first one.
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string EncodePicture(CharacteristicChart& chart, PictureFormat format, const RasterSize& png) {
  switch (format) {
    case PictureFormat::kBmp:
      return chart.RenderBmp();
    case PictureFormat::kPng:
      return EncodePng(chart, png);
    case PictureFormat::kSvg:
      return EncodeSvg(chart);
    case PictureFormat::kPdf:
      return EncodePdf(chart);
    case PictureFormat::kCsv:
      // Leaves the switch for the throw below; png counts only for kPng.
      break;
  }
  throw std::invalid_argument("the plotted points are written from the log, not drawn");
}

void SaveChartPicture(CharacteristicChart& chart, const std::string& path, const RasterSize& png) {
  // Encoding finishes before the write starts, so a throw for kCsv leaves an existing file
  // untouched.
  WriteFileAtomically(path, EncodePicture(chart, PictureFormatOf(path), png));
}

}  // namespace tomvela

namespace tomvela {

// Placeholder: saving any plot is being built.
void SavePlotPicture(QCustomPlot&, const std::string&, const RasterSize&) {}

}  // namespace tomvela
