// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/characteristic/characteristic_chart.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "../../app/qt_application.h"
#include "../chart_test_support.h"

namespace tomvela {
namespace {

using testing::AddSampleCv;
using testing::AddSampleInverseSquare;
using testing::CountPixels;
using testing::VerticalLines;

// Counted by exact match, so antialiased or blended pixels of the curve do not count as red.
const QColor kRed(255, 0, 0);
const QColor kSilver(192, 192, 192);

class ChartTest : public ::testing::Test {
 protected:
};

// Reads the first graph in its stored order, which also shows how points of equal x are ordered.
std::vector<std::pair<double, double>> StoredPoints(CharacteristicChart& chart) {
  std::vector<std::pair<double, double>> points;
  const auto data = chart.graph(0)->data();
  for (auto it = data->constBegin(); it != data->constEnd(); ++it) {
    points.emplace_back(it->key, it->value);
  }
  return points;
}

// The labels are those of the last replot, so callers refresh or render the chart before asking.
QStringList TickLabels(CharacteristicChart& chart, QCPAxis::AxisType type) {
  QStringList labels;
  for (const QString& label : chart.axisRect()->axis(type)->tickVectorLabels()) {
    labels << label;
  }
  return labels;
}

TEST_F(ChartTest, PointsStayInAscendingXWithEqualXInArrivalOrder) {
  using Points = std::vector<std::pair<double, double>>;
  struct Case {
    Points added;
    Points stored;
  };
  // In the fifth case the late (1, 5) goes behind (1, 2) and (1, 3), which have the same x, and in
  // front of (2, 4).
  const Case cases[] = {
      {{{0, 1}, {1, 2}, {2, 3}}, {{0, 1}, {1, 2}, {2, 3}}},
      {{{1, 1}, {1, 2}, {1, 3}}, {{1, 1}, {1, 2}, {1, 3}}},
      {{{0, 1}, {2, 2}, {1, 3}}, {{0, 1}, {1, 3}, {2, 2}}},
      {{{1, 1}, {0, 2}}, {{0, 2}, {1, 1}}},
      {{{0, 1}, {1, 2}, {1, 3}, {2, 4}, {1, 5}},
       {{0, 1}, {1, 2}, {1, 3}, {1, 5}, {2, 4}}},
      {{{1, 1}, {1, 2}, {0.5, 3}, {1, 4}},
       {{0.5, 3}, {1, 1}, {1, 2}, {1, 4}}},
  };
  CharacteristicChart chart(kCvChartSettings);
  for (const Case& c : cases) {
    // One chart serves all the cases, so points left over by an incomplete clear would show up in
    // the next comparison.
    chart.Clear();
    for (const auto& [x, y] : c.added) chart.Add(x, y);
    EXPECT_EQ(StoredPoints(chart), c.stored);
  }
}

TEST_F(ChartTest, AutomaticRangesFollowThePoints) {
  using Points = std::vector<std::pair<double, double>>;
  struct Case {
    Points added;
    QCPRange left, bottom;
  };
  // The bottom axis takes both its ends from the points, the left one only its upper end. In the
  // last case x runs from -4 to 3 and y from 0.5 to 2, which gives -4 to 3 and 0 to 2. Without
  // points both ranges collapse to 0.
  const Case cases[] = {
      {{}, {0, 0}, {0, 0}},
      {{{0.5, 3e-17}}, {0, 3e-17}, {0.5, 0.5}},
      // The left axis starts at 0 even when every y lies far above it.
      {{{-2, 5e-12}, {-1, 7e-12}, {0, 6e-12}}, {0, 7e-12}, {-2, 0}},
      {{{3, 1}, {-4, 2}, {1, 0.5}}, {0, 2}, {-4, 3}},
  };
  for (const Case& c : cases) {
    CharacteristicChart chart(kInverseSquareChartSettings);
    for (const auto& [x, y] : c.added) chart.Add(x, y);
    // The ranges are read after a refresh, since adding a point does not redraw at once.
    chart.Refresh();
    EXPECT_EQ(chart.LeftRange(), c.left);
    EXPECT_EQ(chart.BottomRange(), c.bottom);
  }
}

TEST_F(ChartTest, EmptyAxesShowTheirOneLabel) {
  CharacteristicChart chart(kCvChartSettings);
  // Points come first, so that labels left from the earlier curve would be caught after the clear.
  AddSampleCv(chart);
  chart.Clear();
  chart.Refresh();
  EXPECT_EQ(TickLabels(chart, QCPAxis::atLeft), QStringList{"0"});
  EXPECT_EQ(TickLabels(chart, QCPAxis::atBottom), QStringList{"0"});
  EXPECT_EQ(chart.PointCount(), 0);
}

TEST_F(ChartTest, LabelsCountDownFromTheRoundedOrTheRawMaximum) {
  CharacteristicChart cv(kCvChartSettings);
  CharacteristicChart inverse(kInverseSquareChartSettings);
  AddSampleCv(cv);
  AddSampleInverseSquare(inverse);
  cv.Refresh();
  inverse.Refresh();
  EXPECT_EQ(TickLabels(cv, QCPAxis::atBottom),
            (QStringList{"-10", "-8", "-6", "-4", "-2", "0"}));
  // Both bottom axes step by 2. This one counts from its raw maximum: 0.5, 0.5 - 2 = -1.5, and so
  // on to -9.5; the C-V labels above sit on multiples of 2.
  EXPECT_EQ(TickLabels(inverse, QCPAxis::atBottom),
            (QStringList{"-9.5", "-7.5", "-5.5", "-3.5", "-1.5", "0.5"}));
  // The steps are equal although the exponent changes: 50E-12 is 5E-11, and 10E-11 is 1E-10, twice
  // as much.
  EXPECT_EQ(TickLabels(cv, QCPAxis::atLeft),
            (QStringList{"0", "50E-12", "10E-11", "15E-11", "20E-11", "25E-11"}));
  EXPECT_EQ(TickLabels(inverse, QCPAxis::atLeft).first(), "0");
}

TEST_F(ChartTest, TitleBoxOnTheCvChartOnly) {
  CharacteristicChart cv(kCvChartSettings);
  CharacteristicChart inverse(kInverseSquareChartSettings);
  const QImage cv_image = cv.RenderImage();
  const QImage inverse_image = inverse.RenderImage();
  // Rows of the box are mostly silver; antialiased text has a silver pixel
  // here and there.
  const auto box_rows = [](const QImage& image, int bottom) {
    // Starts as a null rectangle, which the first silver pixel replaces; each later one widens it.
    // If no row qualifies it stays empty, as expected of the second chart.
    QRect box;
    for (int y = 0; y < bottom; ++y) {
      const QRect row(0, y, kChartWidth, 1);
      if (CountPixels(image, row, kSilver) < 100) continue;
      for (int x = 0; x < kChartWidth; ++x) {
        if (image.pixelColor(x, y) == kSilver) box |= QRect(x, y, 1, 1);
      }
    }
    return box;
  };
  const QRect box = box_rows(cv_image, cv.PlotRect().top());
  EXPECT_TRUE(box_rows(inverse_image, inverse.PlotRect().top()).isEmpty());
  // As high as the text, a little wider than it, centred on the chart.
  EXPECT_GE(box.height(), 12);
  EXPECT_LE(box.height(), 18);
  EXPECT_GT(box.width(), 150);
  // Compares the free columns on both sides. right() is the last column inside the box, hence the
  // - 1; 2 pixels allow for rounding.
  EXPECT_NEAR(box.left(), kChartWidth - 1 - box.right(), 2);
}

TEST_F(ChartTest, LeftAxisStandsAtItsPercentOfThePlotWidth) {
  const struct {
    const ChartSettings& settings;
    bool with_points;
  } cases[] = {{kCvChartSettings, true},
               {kInverseSquareChartSettings, true},
               {kCvChartSettings, false}};
  // The third case has no points: the axis must stand at its place on an empty chart too.
  for (const auto& c : cases) {
    CharacteristicChart chart(c.settings);
    if (c.with_points) AddSampleCv(chart);
    const QImage image = chart.RenderImage();
    const QRect plot = chart.PlotRect();
    // The first and last rows of the plot are left out, so that the horizontal edges do not
    // disturb the search for vertical lines.
    const std::vector<int> lines = VerticalLines(
        image, QRect(0, plot.top() + 1, kChartWidth, plot.height() - 2));
    // From left to right these are the plot's left edge, the axis and the plot's right edge.
    // Fatal, because they are indexed below.
    ASSERT_EQ(lines.size(), 3u) << c.settings.left_axis_position_percent;
    const int width = lines[2] - lines[0];
    // lround takes halves away from zero: 50 percent of a width of 301 would be 150.5 and so 151.
    EXPECT_EQ(lines[1] - lines[0],
              std::lround(c.settings.left_axis_position_percent / 100.0 * width));
    EXPECT_EQ(lines[1], chart.LeftAxisX());
    // The strip left of the plot, reserved for the axis, stays empty, and the
    // plot ends at the right margin (plus the 1-pixel bevel).
    EXPECT_GT(lines[0], 30);
    const int right_margin = kChartWidth - 1 - lines[2];
    EXPECT_GE(right_margin, std::lround(c.settings.margins.right / 100.0 * kChartWidth));
  }
}

TEST_F(ChartTest, RedLineOnlyWhenThereArePoints) {
  CharacteristicChart chart(kCvChartSettings);
  // Shows that nothing else on the chart is pure red, so the red counted below belongs to the
  // curve.
  EXPECT_EQ(CountPixels(chart.RenderImage(), QRect(0, 0, kChartWidth, kChartHeight), kRed), 0);
  AddSampleCv(chart);
  const QImage drawn = chart.RenderImage();
  EXPECT_GT(CountPixels(drawn, chart.PlotRect(), kRed), 150);
  EXPECT_EQ(CountPixels(drawn, QRect(0, 0, chart.PlotRect().left(), kChartHeight), kRed), 0);
  chart.Clear();
  EXPECT_EQ(CountPixels(chart.RenderImage(), QRect(0, 0, kChartWidth, kChartHeight), kRed), 0);
}

TEST_F(ChartTest, ALabelAtTheRightEndIsKept) {
  // Chart2's first bottom label is the largest x itself, centred on the right
  // edge of the plot; a wide one must still be drawn, not dropped.
  CharacteristicChart chart(kInverseSquareChartSettings);
  chart.Add(0, 1);
  // The thousands separator and three decimals make this label wide, so about half of it reaches
  // past the plot.
  chart.Add(1234.567, 2);
  const QImage image = chart.RenderImage();
  const QRect plot = chart.PlotRect();
  EXPECT_EQ(TickLabels(chart, QCPAxis::atBottom).last(), "1,234.567");
  // Starts 2 pixels right of and below the plot and ends 2 columns short of the chart's edge, so
  // neither the frame nor the bevel counts as ink.
  const QRect right_of_plot(plot.right() + 2, plot.bottom() + 2,
                            kChartWidth - plot.right() - 4, 16);
  int ink = 0;
  for (int y = right_of_plot.top(); y <= right_of_plot.bottom(); ++y) {
    for (int x = right_of_plot.left(); x <= right_of_plot.right(); ++x) {
      if (testing::IsDark(image.pixelColor(x, y))) ++ink;
    }
  }
  EXPECT_GT(ink, 5);
}

TEST_F(ChartTest, AddingDrawsNothingUntilTheEventLoopRuns) {
  CharacteristicChart chart(kCvChartSettings);
  // Shown, as on the window: grabbing a hidden widget resizes it, which replots.
  chart.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
  AddSampleCv(chart);
  const QRect all(0, 0, kChartWidth, kChartHeight);
  // The replot is still queued, so the grab shows the chart without its curve; processing the
  // events runs it.
  EXPECT_EQ(CountPixels(chart.grab().toImage(), all, kRed), 0);
  QCoreApplication::processEvents();
  EXPECT_GT(CountPixels(chart.grab().toImage(), all, kRed), 150);
}

TEST_F(ChartTest, RaisedBevelClosesOnAllFourSidesOnScreenAndInPictures) {
  for (const ChartSettings* settings : {&kCvChartSettings, &kInverseSquareChartSettings}) {
    CharacteristicChart chart(*settings);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    AddSampleCv(chart);
    chart.Refresh();
    // As RGB: the palette may hold a colour in another representation (HSV,
    // say), which compares unequal.
    const QColor light(chart.palette().color(QPalette::Light).rgb());
    const QColor dark(chart.palette().color(QPalette::Dark).rgb());
    const int right = kChartWidth - 1, bottom = kChartHeight - 1;
    // The grab is converted to RGB32 so that both images are compared in one pixel format.
    const QImage images[] = {chart.RenderImage(),
                             chart.grab().toImage().convertToFormat(QImage::Format_RGB32)};
    for (const QImage& image : images) {
      // Light along the top and the left; dark along the bottom and the
      // right, the corners they share included.
      EXPECT_EQ(CountPixels(image, QRect(0, 0, right, 1), light), right);
      EXPECT_EQ(CountPixels(image, QRect(0, 0, 1, bottom), light), bottom);
      EXPECT_EQ(CountPixels(image, QRect(0, bottom, kChartWidth, 1), dark), kChartWidth);
      EXPECT_EQ(CountPixels(image, QRect(right, 0, 1, kChartHeight), dark), kChartHeight);
    }
  }
}

TEST_F(ChartTest, PictureIsWhatTheScreenShows) {
  CharacteristicChart chart(kInverseSquareChartSettings);
  chart.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
  AddSampleInverseSquare(chart);
  // Draws the added points at once; otherwise the grab could still show the empty chart.
  chart.Refresh();
  const QImage screen = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage picture = chart.RenderImage();
  // Fatal, because the loop reads both images at the same coordinates.
  ASSERT_EQ(screen.size(), picture.size());
  // Counts them all instead of stopping at the first, so a failure tells how far the two images
  // differ.
  int differing = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (screen.pixel(x, y) != picture.pixel(x, y)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace tomvela
