// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/pictures/scaled_pictures.h"

#include <qcustomplot.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <new>

#include "chart/pictures/chart_drawing.h"

namespace tomvela {
namespace {

constexpr double kPointsPerInch = 72;

std::string BytesOf(const QByteArray& bytes) {
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The screen size that gives pixels at dpi, at least one pixel.
int LayoutPixels(int pixels, double dpi) {
  return std::max(1, static_cast<int>(std::lround(pixels * kLayoutDpi / dpi)));
}

}  // namespace

std::string EncodePng(const PictureSource& source, const RasterSize& size) {
  const QSize layout(LayoutPixels(size.width, size.dpi), LayoutPixels(size.height, size.dpi));
  QImage image(size.width, size.height, QImage::Format_RGB32);
  // Qt gives a null image, not an exception, when the memory is not there.
  if (image.isNull()) throw std::bad_alloc();
  image.fill(source.paper);
  {
    QCPPainter painter(&image);
    // Each axis scaled by its own whole-pixel ratio, which differ by less
    // than a layout pixel, so that the drawing fills the picture exactly.
    painter.scale(static_cast<double>(size.width) / layout.width(),
                  static_cast<double>(size.height) / layout.height());
    DrawChartAt(source.plot, painter, layout);
  }
  image.setDotsPerMeterX(DotsPerMetre(size.dpi));
  image.setDotsPerMeterY(DotsPerMetre(size.dpi));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::bad_alloc();
  return BytesOf(bytes);
}

std::string EncodeSvg(const PictureSource& source) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(source.screen_size);
  svg.setViewBox(QRect(QPoint(0, 0), source.screen_size));
  svg.setResolution(static_cast<int>(kLayoutDpi));
  svg.setTitle(source.title);
  {
    QCPPainter painter(&svg);
    painter.setMode(QCPPainter::pmVectorized);
    DrawChartAt(source.plot, painter, source.screen_size);
  }
  return BytesOf(bytes);
}

std::string EncodePdf(const PictureSource& source) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(source.title);
    pdf.setCreator(QStringLiteral("Tomvela"));
    pdf.setResolution(static_cast<int>(kLayoutDpi));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    const double points_per_pixel = kPointsPerInch / kLayoutDpi;
    pdf.setPageSize(QPageSize(QSizeF(source.screen_size.width() * points_per_pixel,
                                     source.screen_size.height() * points_per_pixel),
                              QPageSize::Point, QString(), QPageSize::ExactMatch));
    QCPPainter painter(&pdf);
    painter.setMode(QCPPainter::pmVectorized);
    // The page is whole points, up to a pixel larger than the plot: the
    // strip left over takes the plot's paper, not the page's white.
    painter.fillRect(QRect(0, 0, pdf.width() + 1, pdf.height() + 1), source.paper);
    DrawChartAt(source.plot, painter, source.screen_size);
  }
  return BytesOf(bytes);
}

std::string EncodeBmp(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "BMP")) return {};
  return BytesOf(bytes);
}

}  // namespace tomvela
