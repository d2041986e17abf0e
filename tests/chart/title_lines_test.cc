// SPDX-License-Identifier: GPL-3.0-or-later
// Breaking a chart title into lines, in the chart's own font: the widths
// come from the font, the breaks from the cases.
#include "chart/title_lines.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include "chart/japanese_font.h"

namespace tomvela {
namespace {

TEST(TitleLines, FitsOnOneLineOrBreaksAtSpacesIntoLinesThatFit) {
  QFont font(ChartFontFamily());
  font.setPixelSize(12);
  const QFontMetrics metrics(font);
  const auto width = [&metrics](const char* text) {
    return metrics.horizontalAdvance(QString::fromUtf8(text));
  };
  struct Case {
    const char* title;
    int width;
    const char* expected;
  };
  const Case cases[] = {
      // As wide as the space: one line.
      {"one two three four", width("one two three four"), "one two three four"},
      // Two lines are needed: the most even break, not the fullest first line.
      {"one two three four", width("one two three"), "one two\nthree four"},
      // Three lines: as many words on each as fit.
      {"aa bb cc dd ee", width("aa bb"), "aa bb\ncc dd\nee"},
      // A word wider than the space keeps a line of its own, whole.
      {"tiny enormousword end", width("tiny"), "tiny\nenormousword\nend"},
      // No space to break at: the title stays as it is.
      {"ショットキー接合素子のC-V特性", 10, "ショットキー接合素子のC-V特性"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TitleLines(QString::fromUtf8(c.title), metrics, c.width).toStdString(), c.expected)
        << c.title << " in " << c.width;
  }
}

}  // namespace
}  // namespace tomvela
