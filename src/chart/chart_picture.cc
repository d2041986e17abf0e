#include "chart/chart_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "chart/characteristic_chart.h"
#include "core/files/atomic_file.h"

namespace tomvela {

std::string EncodeBmp(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "BMP")) return {};
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void SaveChartPicture(CharacteristicChart& chart, const std::string& path) {
  WriteFileAtomically(path, chart.RenderBmp());
}

}  // namespace tomvela
