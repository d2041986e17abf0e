// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/japanese_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace tomvela {

// Picks a font family from those installed, trying exact names before searching the families that
// support Japanese. The two chart functions pass their own names and test to the same search and
// keep the first answer while the program runs, so a font added later changes nothing.
QString FindJapaneseFamily(std::initializer_list<const char*> preferred,
                           bool (*fits)(const QString& family)) {
  const QStringList installed = QFontDatabase::families();
  for (const char* name : preferred) {
    const QString family = QString::fromUtf8(name);
    if (installed.contains(family)) return family;
  }
  const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
  for (const QString& family : japanese) {
    if (fits(family)) return family;
  }
  return japanese.isEmpty() ? QString() : japanese.first();
}

QString ChartFontFamily() {
  // Searched on the first call only, which needs a QGuiApplication for the font database.
  static const QString family =
      FindJapaneseFamily({"IPAPMincho", "IPAMincho"}, [](const QString& candidate) {
        return candidate.contains(QLatin1String("Mincho"), Qt::CaseInsensitive) ||
               candidate.contains(QStringLiteral("明朝"));
      });
  return family;
}

QString FigureFontFamily() {
  static const QString family =
      FindJapaneseFamily({"IPAPGothic", "IPA Pゴシック"}, [](const QString& candidate) {
        return !QFontDatabase::isFixedPitch(candidate);
      });
  return family;
}

}  // namespace tomvela
