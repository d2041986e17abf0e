#include "chart/scaled_pictures.h"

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

#include "chart/characteristic_chart.h"
#include "chart/chart_drawing.h"
#include "chart/chart_settings.h"

namespace tomvela {
namespace {

constexpr double kPointsPerInch = 72;

std::string BytesOf(const QByteArray& bytes) {
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString TitleOf(const CharacteristicChart& chart) {
  const std::string_view title = chart.settings().title;
  return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

// The screen size that gives pixels at dpi, at least one pixel.
int LayoutPixels(int pixels, double dpi) {
  return std::max(1, static_cast<int>(std::lround(pixels * kLayoutDpi / dpi)));
}

}  // namespace

std::string EncodePng(CharacteristicChart& chart, const RasterSize& size) {
  const QSize layout(LayoutPixels(size.width, size.dpi), LayoutPixels(size.height, size.dpi));
  QImage image(size.width, size.height, QImage::Format_RGB32);
  // Qt gives a null image, not an exception, when the memory is not there.
  if (image.isNull()) throw std::bad_alloc();
  image.fill(chart.palette().color(QPalette::Button));
  {
    QCPPainter painter(&image);
    // Each axis scaled by its own whole-pixel ratio, which differ by less
    // than a layout pixel, so that the drawing fills the picture exactly.
    painter.scale(static_cast<double>(size.width) / layout.width(),
                  static_cast<double>(size.height) / layout.height());
    DrawChartAt(chart, painter, layout);
  }
  image.setDotsPerMeterX(DotsPerMetre(size.dpi));
  image.setDotsPerMeterY(DotsPerMetre(size.dpi));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::bad_alloc();
  return BytesOf(bytes);
}

std::string EncodeSvg(CharacteristicChart& chart) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(kChartWidth, kChartHeight));
  svg.setViewBox(QRect(0, 0, kChartWidth, kChartHeight));
  svg.setResolution(static_cast<int>(kLayoutDpi));
  svg.setTitle(TitleOf(chart));
  {
    QCPPainter painter(&svg);
    painter.setMode(QCPPainter::pmVectorized);
    DrawChartAt(chart, painter, QSize(kChartWidth, kChartHeight));
  }
  return BytesOf(bytes);
}

std::string EncodePdf(CharacteristicChart& chart) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(TitleOf(chart));
    pdf.setCreator(QStringLiteral("Tomvela"));
    pdf.setResolution(static_cast<int>(kLayoutDpi));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    const double points_per_pixel = kPointsPerInch / kLayoutDpi;
    pdf.setPageSize(
        QPageSize(QSizeF(kChartWidth * points_per_pixel, kChartHeight * points_per_pixel),
                  QPageSize::Point, QString(), QPageSize::ExactMatch));
    QCPPainter painter(&pdf);
    painter.setMode(QCPPainter::pmVectorized);
    // The page is whole points, up to a pixel larger than the chart: the
    // strip left over takes the chart's background, not the paper's white.
    painter.fillRect(QRect(0, 0, pdf.width() + 1, pdf.height() + 1),
                     chart.palette().color(QPalette::Button));
    DrawChartAt(chart, painter, QSize(kChartWidth, kChartHeight));
  }
  return BytesOf(bytes);
}

}  // namespace tomvela
