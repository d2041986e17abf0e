// SPDX-License-Identifier: GPL-3.0-or-later

#include <QImage>
#include <vector>
#include <QTest>
#include <gtest/gtest.h>

#include "chart/characteristic/characteristic_chart.h"
#include "../chart_test_support.h"

namespace tomvela {
namespace {

class ChartMouseTest : public ::testing::Test {
 protected:

  void SetUp() override {
    chart_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart_));
    testing::AddSampleCv(chart_);
    chart_.Refresh();
    full_left_ = chart_.LeftRange();
    full_bottom_ = chart_.BottomRange();
    plot_ = chart_.PlotRect();
    center_ = plot_.center();
  }

  void Drag(Qt::MouseButton button, QPoint from, QPoint to) {
    QTest::mousePress(&chart_, button, {}, from);
    QTest::mouseMove(&chart_, (from + to) / 2);
    QTest::mouseMove(&chart_, to);
    QTest::mouseRelease(&chart_, button, {}, to);
  }

  // The point of the plot a fraction of its width and height from top left.
  QPoint At(double fx, double fy) const {
    return QPoint(plot_.left() + static_cast<int>(fx * (plot_.width() - 1)),
                  plot_.top() + static_cast<int>(fy * (plot_.height() - 1)));
  }

  CharacteristicChart chart_{kCvChartSettings};
  QCPRange full_left_, full_bottom_;
  QRect plot_;
  QPoint center_;
};

TEST_F(ChartMouseTest, DragDownRightZoomsToTheRectangle) {
  Drag(Qt::LeftButton, At(0.25, 0.25), At(0.75, 0.5));
  ASSERT_TRUE(chart_.IsZoomed());
  const double pixel_x = full_bottom_.size() / (plot_.width() - 1);
  const double pixel_y = full_left_.size() / (plot_.height() - 1);
  EXPECT_NEAR(chart_.BottomRange().lower, full_bottom_.lower + full_bottom_.size() / 4, 2 * pixel_x);
  EXPECT_NEAR(chart_.BottomRange().upper, full_bottom_.lower + full_bottom_.size() * 3 / 4, 2 * pixel_x);
  EXPECT_NEAR(chart_.LeftRange().lower, full_left_.size() / 2, 2 * pixel_y);
  EXPECT_NEAR(chart_.LeftRange().upper, full_left_.size() * 3 / 4, 2 * pixel_y);

  // A run made while zoomed is drawn in the zoomed ranges.
  const QCPRange zoomed_bottom = chart_.BottomRange();
  chart_.Clear();
  chart_.Add(-100, 1);
  chart_.Add(100, 2);
  chart_.Refresh();
  EXPECT_EQ(chart_.BottomRange(), zoomed_bottom);
}

TEST_F(ChartMouseTest, DragInAnyOtherDirectionUndoesTheZoom) {
  struct Case {
    QPoint delta;
    bool zoomed_after;
  };
  const Case cases[] = {
      {{-40, -30}, false},  // up left
      {{40, -30}, false},   // up right
      {{-40, 30}, false},   // down left
      {{40, 0}, false},     // straight right
      {{0, 30}, false},     // straight down
      {{0, 0}, true},       // a click is no drag
      {{40, 30}, true},     // down right zooms further
  };
  for (const Case& c : cases) {
    chart_.Zoom(QCPRange(0, 1e-10), QCPRange(-6, -2));
    Drag(Qt::LeftButton, center_, center_ + c.delta);
    EXPECT_EQ(chart_.IsZoomed(), c.zoomed_after) << c.delta.x() << "," << c.delta.y();
    if (!c.zoomed_after) {
      chart_.Refresh();
      EXPECT_EQ(chart_.LeftRange(), full_left_);
      EXPECT_EQ(chart_.BottomRange(), full_bottom_);
      EXPECT_EQ(chart_.axisRect()->axis(QCPAxis::atBottom)->range(), full_bottom_);
    }
  }
}

TEST_F(ChartMouseTest, ZoomsOnlyToARectangleOfAtLeast16PixelsEachWay) {
  const QPoint near_corner(plot_.right() - 10, plot_.bottom() - 30);
  struct Case {
    QPoint from;
    QPoint delta;
    bool zoomed;
  } cases[] = {
      {center_, {2, 2}, false},
      {center_, {15, 40}, false},
      {center_, {40, 15}, false},
      {center_, {16, 16}, true},
      {near_corner, {40, 40}, false},  // within the plot only 10 pixels wide
  };
  for (const Case& c : cases) {
    chart_.UndoZoom();
    Drag(Qt::LeftButton, c.from, c.from + c.delta);
    EXPECT_EQ(chart_.IsZoomed(), c.zoomed) << c.delta.x() << "," << c.delta.y();
    if (!c.zoomed) {
      EXPECT_EQ(chart_.BottomRange(), full_bottom_);
    }
  }
  // A short drag leaves a zoom as it was, neither deeper nor undone.
  chart_.Zoom(QCPRange(0, 1e-10), QCPRange(-6, -2));
  Drag(Qt::LeftButton, center_, center_ + QPoint(3, 5));
  EXPECT_TRUE(chart_.IsZoomed());
  EXPECT_EQ(chart_.BottomRange(), QCPRange(-6, -2));
}

TEST_F(ChartMouseTest, EmptyChartNeitherZoomsNorPans) {
  chart_.Clear();
  chart_.Refresh();
  const QCPAxis* bottom = chart_.axisRect()->axis(QCPAxis::atBottom);
  const QCPRange shown = bottom->range();
  Drag(Qt::LeftButton, At(0.25, 0.25), At(0.75, 0.75));
  Drag(Qt::RightButton, center_, center_ + QPoint(30, -20));
  chart_.Refresh();
  EXPECT_FALSE(chart_.IsZoomed());
  EXPECT_EQ(bottom->range(), shown);
  EXPECT_EQ(bottom->tickVectorLabels(), QVector<QString>{"0"});

  // Emptied while zoomed: the zoom stays until it is undone, which still works.
  testing::AddSampleCv(chart_);
  chart_.Zoom(QCPRange(0, 1e-10), QCPRange(-6, -2));
  chart_.Clear();
  Drag(Qt::LeftButton, center_, center_ + QPoint(40, 30));
  Drag(Qt::RightButton, center_, center_ + QPoint(30, -20));
  EXPECT_EQ(chart_.BottomRange(), QCPRange(-6, -2));
  Drag(Qt::LeftButton, center_, center_ - QPoint(40, 30));
  EXPECT_FALSE(chart_.IsZoomed());
}

TEST_F(ChartMouseTest, RightDragPansBothAxes) {
  const QPoint delta(30, -20);
  Drag(Qt::RightButton, center_, center_ + delta);
  ASSERT_TRUE(chart_.IsZoomed());
  // The points follow the mouse: right and up shows lower x and lower y.
  const QCPAxis* bottom = chart_.axisRect()->axis(QCPAxis::atBottom);
  const QCPAxis* left = chart_.axisRect()->axis(QCPAxis::atLeft);
  const QCPRange panned_bottom = chart_.BottomRange();
  const QCPRange panned_left = chart_.LeftRange();
  EXPECT_NEAR(panned_bottom.size(), full_bottom_.size(), 1e-9);
  EXPECT_NEAR(panned_bottom.lower - full_bottom_.lower,
              -delta.x() * full_bottom_.size() / bottom->axisRect()->width(), 1e-9);
  EXPECT_NEAR(panned_left.lower, delta.y() * full_left_.size() / left->axisRect()->height(),
              full_left_.size() * 1e-9);
  chart_.UndoZoom();
  EXPECT_EQ(chart_.BottomRange(), full_bottom_);
}

TEST_F(ChartMouseTest, ZoomDragShowsItsRectangle) {
  const QPoint from = At(0.3, 0.2);
  const QPoint to = At(0.8, 0.7);
  const auto band_ink = [&](const QImage& image) {
    int dark = 0;
    for (int x = from.x() + 2; x < to.x() - 1; ++x) {
      if (testing::IsDark(image.pixelColor(x, from.y()))) ++dark;
    }
    return dark;
  };
  const int before = band_ink(chart_.grab().toImage());
  QTest::mousePress(&chart_, Qt::LeftButton, {}, from);
  QTest::mouseMove(&chart_, to);
  const int during = band_ink(chart_.grab().toImage());
  QTest::mouseRelease(&chart_, Qt::LeftButton, {}, to);
  EXPECT_GT(during, before + 20);
}

// With a span handler a left drag picks a span of x, in either direction,
// and neither zooms nor undoes a zoom; the right button still pans.
TEST_F(ChartMouseTest, SpanHandlerTakesTheLeftDrag) {
  std::vector<QCPRange> spans;
  chart_.SetSpanHandler([&spans](double from, double to) { spans.emplace_back(from, to); });
  const QCPAxis* bottom = chart_.axisRect()->axis(QCPAxis::atBottom);
  struct Case {
    QPoint from, to;
    int left_x, right_x;  // the span's pixels; equal: nothing picked
  };
  const QPoint a = At(0.2, 0.5), b = At(0.7, 0.2);
  const Case cases[] = {
      {a, b, a.x(), b.x()},
      {b, a, a.x(), b.x()},                              // right to left
      {a, a, 0, 0},                                      // a click
      {a, a + QPoint(2, 40), 0, 0},                      // less than 3 pixels wide
      {a, a + QPoint(3, 0), a.x(), a.x() + 3},
      {a, {plot_.right() + 50, a.y()}, a.x(), plot_.right()},  // clipped to the plot
  };
  for (const Case& c : cases) {
    spans.clear();
    Drag(Qt::LeftButton, c.from, c.to);
    EXPECT_FALSE(chart_.IsZoomed());
    if (c.left_x == c.right_x) {
      EXPECT_TRUE(spans.empty()) << c.to.x();
      continue;
    }
    ASSERT_EQ(spans.size(), 1u) << c.to.x();
    EXPECT_DOUBLE_EQ(spans[0].lower, bottom->pixelToCoord(c.left_x));
    EXPECT_DOUBLE_EQ(spans[0].upper, bottom->pixelToCoord(c.right_x));
  }

  chart_.Zoom(QCPRange(0, 1e-10), QCPRange(-6, -2));
  Drag(Qt::LeftButton, a, a - QPoint(40, 30));  // would undo a zoom
  EXPECT_TRUE(chart_.IsZoomed());
  chart_.UndoZoom();
  Drag(Qt::RightButton, center_, center_ + QPoint(30, -20));
  EXPECT_TRUE(chart_.IsZoomed());

  // Without the handler the left drag zooms again.
  chart_.UndoZoom();
  chart_.SetSpanHandler(nullptr);
  spans.clear();
  Drag(Qt::LeftButton, At(0.25, 0.25), At(0.75, 0.5));
  EXPECT_TRUE(chart_.IsZoomed());
  EXPECT_TRUE(spans.empty());
}

TEST_F(ChartMouseTest, SpanDragShowsABandAcrossThePlot) {
  chart_.SetSpanHandler([](double, double) {});
  const QPoint from = At(0.3, 0.4);
  const QPoint to = At(0.6, 0.6);
  // A row near the top of the plot, which the drag itself never reaches.
  const auto band_changed = [&](const QImage& before, const QImage& during) {
    int changed = 0;
    for (int x = from.x() + 2; x < to.x() - 1; ++x) {
      if (before.pixel(x, plot_.top() + 3) != during.pixel(x, plot_.top() + 3)) ++changed;
    }
    return changed;
  };
  const QImage before = chart_.grab().toImage();
  QTest::mousePress(&chart_, Qt::LeftButton, {}, from);
  QTest::mouseMove(&chart_, to);
  const QImage during = chart_.grab().toImage();
  QTest::mouseRelease(&chart_, Qt::LeftButton, {}, to);
  EXPECT_GT(band_changed(before, during), (to.x() - from.x()) * 9 / 10);
  EXPECT_EQ(band_changed(before, chart_.grab().toImage()), 0);
}

// Measured points alone are something to pan over and pick a span of.
TEST_F(ChartMouseTest, OverlaysAloneCanBePannedAndSpanned) {
  chart_.Clear();
  chart_.SetOverlays({{OverlayColour(0), MakeOverlayContainer({-5, -1}, {1e-6, 2e-6}), {}}});
  chart_.Refresh();
  Drag(Qt::RightButton, center_, center_ + QPoint(30, -20));
  EXPECT_TRUE(chart_.IsZoomed());
  chart_.UndoZoom();
  int picked = 0;
  chart_.SetSpanHandler([&picked](double, double) { ++picked; });
  Drag(Qt::LeftButton, At(0.2, 0.5), At(0.6, 0.5));
  EXPECT_EQ(picked, 1);
  chart_.SetOverlays({});
  Drag(Qt::LeftButton, At(0.2, 0.5), At(0.6, 0.5));
  EXPECT_EQ(picked, 1);
}

}  // namespace
}  // namespace tomvela
