/*
 * Builds a font of a given pixel size in a Japanese family searched for once, at the first call,
 * and reused after that.
 */
#include "app/window_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace tomvela::app {
namespace {

QString JapaneseFamily() {
  const QStringList installed = QFontDatabase::families();
  for (const char* preferred : {"IPAPGothic", "IPA Pゴシック"}) {
    const QString family = QString::fromUtf8(preferred);
    if (installed.contains(family)) return family;
  }
  const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
  for (const QString& family : japanese) {
    if (!QFontDatabase::isFixedPitch(family)) return family;
  }
  // Reached when each Japanese face is fixed-pitch or none exists; an empty name makes WindowFont
  // keep Qt's default family.
  return japanese.isEmpty() ? QString() : japanese.first();
}

}  // namespace

QFont WindowFont(int pixel_size) {
  static const QString family = JapaneseFamily();
  QFont font;
  if (!family.isEmpty()) font.setFamily(family);
  font.setPixelSize(pixel_size);
  return font;
}

}  // namespace tomvela::app
