// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/title_lines.h"

#include <QStringList>
#include <algorithm>

namespace tomvela {
namespace {

int WidthOf(const QString& line, const QFontMetrics& metrics) {
  return metrics.horizontalAdvance(line);
}

// As many words on each line as fit, the first line first.
QStringList GreedyLines(const QStringList& words, const QFontMetrics& metrics, int width) {
  QStringList lines;
  for (const QString& word : words) {
    if (!lines.isEmpty() && WidthOf(lines.last() + u' ' + word, metrics) <= width) {
      lines.last() += u' ' + word;
    } else {
      lines.append(word);
    }
  }
  return lines;
}

// The break between two lines that leaves the longer of them shortest.
QStringList EvenTwoLines(const QStringList& words, const QFontMetrics& metrics) {
  QStringList best;
  int best_width = 0;
  for (qsizetype split = 1; split < words.size(); ++split) {
    const QStringList lines{words.first(split).join(u' '), words.sliced(split).join(u' ')};
    const int longer = std::max(WidthOf(lines[0], metrics), WidthOf(lines[1], metrics));
    if (best.isEmpty() || longer < best_width) {
      best = lines;
      best_width = longer;
    }
  }
  return best;
}

}  // namespace

QString TitleLines(const QString& title, const QFontMetrics& metrics, int width) {
  if (WidthOf(title, metrics) <= width) return title;
  const QStringList words = title.split(u' ', Qt::SkipEmptyParts);
  const QStringList lines = GreedyLines(words, metrics, width);
  if (lines.size() == 2) return EvenTwoLines(words, metrics).join(u'\n');
  return lines.join(u'\n');
}

}  // namespace tomvela
