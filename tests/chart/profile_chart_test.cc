// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/workspace/profile_chart.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <vector>

#include "chart/overlays/measured_overlay.h"
#include "chart_test_support.h"

namespace tomvela {
namespace {

// The container made as the analysis window makes it (curve_graphs.h).
ProfileCurve Profile(const std::vector<double>& depth, const std::vector<double>& density,
                     double from = 0, double to = 0, QColor colour = OverlayColour(0)) {
  // With the default from and to the window has no width, which suits the tests that look only at
  // points and ranges.
  return {colour, from, to, MakeProfileContainer(depth, density)};
}

TEST(ProfileChartTest, RangesFollowThePointsInWholeDecades) {
  struct Case {
    const char* name;
    std::vector<ProfileCurve> curves;
    QCPRange density, depth;
  };
  // Density ends are rounded outwards to powers of ten: 3e15 to 2e17 becomes 1e15 to 1e18, and
  // values all at 1e16 still get a full decade up to 1e17. Depth gains a twentieth of its span on
  // each side: two curves covering 0.5 to 2 span 1.5, so 0.075 is added, giving 0.425 to 2.075. A
  // single point has no span, yet gets 0.1 on either side so that the axis keeps a width.
  const Case cases[] = {
      {"none", {}, QCPRange(1e14, 1e18), QCPRange(0, 1)},
      {"one decade",
       {Profile({0.1, 0.2}, {1e16, 1.1e16})},
       QCPRange(1e16, 1e17),
       QCPRange(0.095, 0.205)},
      {"across decades", {Profile({1, 3}, {3e15, 2e17})}, QCPRange(1e15, 1e18), QCPRange(0.9, 3.1)},
      {"an exact decade",
       {Profile({1, 2}, {1e16, 1e16})},
       QCPRange(1e16, 1e17),
       QCPRange(0.95, 2.05)},
      {"one point", {Profile({2}, {5e15})}, QCPRange(1e15, 1e16), QCPRange(1.9, 2.1)},
      {"two curves",
       {Profile({1, 2}, {2e15, 3e15}), Profile({0.5, 1.5}, {4e16, 5e16})},
       QCPRange(1e15, 1e17),
       QCPRange(0.425, 2.075)},
  };
  for (const Case& c : cases) {
    ProfileChart chart;
    chart.SetCurves(c.curves);
    EXPECT_EQ(chart.CurveCount(), c.curves.size()) << c.name;
    // The ranges are read straight after SetCurves, with no pass of the event loop, so they must
    // not wait for the queued replot.
    const QCPRange density = chart.yAxis->range();
    const QCPRange depth = chart.xAxis->range();
    EXPECT_DOUBLE_EQ(density.lower, c.density.lower) << c.name;
    EXPECT_DOUBLE_EQ(density.upper, c.density.upper) << c.name;
    // Depth ends carry rounding from the added margin, so an absolute tolerance fits them; for
    // densities near 1e16 such a tolerance would be finer than a double can resolve, hence the
    // relative comparison above.
    EXPECT_NEAR(depth.lower, c.depth.lower, 1e-12) << c.name;
    EXPECT_NEAR(depth.upper, c.depth.upper, 1e-12) << c.name;
  }
}

// A profile comes in voltage order, which is depth order reversed.
TEST(ProfileChartTest, PointsAreDrawnInDepthOrderWhateverTheirOrder) {
  struct Case {
    std::vector<double> depth, density;
  };
  // Each density must move with its depth: in the third case 0.1 comes last with 1e16 and has to
  // end up first, still paired with 1e16.
  const Case cases[] = {
      {{0.1, 0.2, 0.3}, {1e16, 2e16, 3e16}},
      {{0.3, 0.2, 0.1}, {3e16, 2e16, 1e16}},
      {{0.2, 0.3, 0.1}, {2e16, 3e16, 1e16}},
  };
  for (const Case& c : cases) {
    ProfileChart chart;
    chart.SetCurves({Profile(c.depth, c.density)});
    const auto data = chart.graph(0)->data();
    // A wrong size ends the test here, before the loop indexes points that may not exist.
    ASSERT_EQ(data->size(), 3);
    for (int i = 0; i < 3; ++i) {
      // The comparison allows for rounding, since 0.1 * 3 is not the same double as 0.3.
      EXPECT_DOUBLE_EQ(data->at(i)->key, 0.1 * (i + 1));
      EXPECT_DOUBLE_EQ(data->at(i)->value, 1e16 * (i + 1));
    }
  }
}

TEST(ProfileChartTest, BandShowsTheCurrentCurvesWindow) {
  ProfileChart chart;
  chart.SetCurves({Profile({1, 2, 3}, {1e16, 1e16, 1e16}, 1.2, 2.5),
                   Profile({1, 2, 3}, {2e16, 2e16, 2e16}, 0.5, 1)});
  EXPECT_EQ(chart.Band(), QCPRange(1.2, 2.5));  // the first curve until told
  chart.SetCurrent(1);
  EXPECT_EQ(chart.Band(), QCPRange(0.5, 1));
  chart.SetWindow(0, 2, 3);  // not the current curve: the band stays
  EXPECT_EQ(chart.Band(), QCPRange(0.5, 1));
  chart.SetWindow(1, 1.5, 2.5);
  EXPECT_EQ(chart.Band(), QCPRange(1.5, 2.5));
  chart.SetWindow(7, 0, 1);  // no such curve: ignored
  // The two curves have indices 0 and 1, so 2 selects none and the band disappears; the index is
  // not clamped to the last curve.
  chart.SetCurrent(2);
  EXPECT_EQ(chart.Band(), std::nullopt);
  chart.SetCurrent(0);
  // The window given to curve 0 while it was not current was kept, and it shows once the curve is
  // selected.
  EXPECT_EQ(chart.Band(), QCPRange(2, 3));
  chart.SetCurves({});
  EXPECT_EQ(chart.Band(), std::nullopt);
}

TEST(ProfileChartTest, DrawsMarkersBandAndDecadeLabels) {
  ProfileChart chart;
  chart.resize(400, 300);
  const QColor colour = OverlayColour(2);
  chart.SetCurves({Profile({1, 2, 3, 4}, {2e15, 5e15, 2e16, 5e16}, 2, 3, colour)});
  // The layout and the axes' pixel mapping have to be up to date before the picture is taken and
  // coordinates are turned into pixels below.
  chart.Refresh();
  const QImage image = chart.grab().toImage();
  EXPECT_GT(testing::CountNearPixels(image, image.rect(), colour), 4 * 4);
  // Inside the band the plot's white takes on the curve's colour (away from
  // the grid lines, at every half micrometre).
  const QRect area = chart.axisRect()->rect();
  // The window is 2 to 3, so 2.65 lies inside the band and 1.35 outside it, both clear of the grid
  // lines and of the markers at whole depths.
  const int band_x = static_cast<int>(chart.xAxis->coordToPixel(2.65));
  const int outside_x = static_cast<int>(chart.xAxis->coordToPixel(1.35));
  // Five pixels below the top is above the curve, whose highest density of 5e16 stays well under
  // the axis end of 1e17, so only background and band are sampled.
  const int y = area.top() + 5;
  EXPECT_EQ(image.pixelColor(outside_x, y), QColor(Qt::white));
  const QColor tinted = image.pixelColor(band_x, y);
  EXPECT_NE(tinted, QColor(Qt::white));
  EXPECT_GT(tinted.red(), tinted.blue());  // orange, faintly

  // Densities from 2e15 to 5e16 give an axis from 1e15 to 1e17, with one label for each decade
  // including both ends.
  EXPECT_EQ(chart.yAxis->tickVectorLabels(), (QVector<QString>{"1E15", "1E16", "1E17"}));
  EXPECT_EQ(chart.yAxis->label(), QString::fromUtf8("N [cm⁻³]"));
  EXPECT_EQ(chart.xAxis->label(), QString::fromUtf8("W [μm]"));
}

TEST(ProfileChartTest, DoubleClickReturnsToTheAutomaticRanges) {
  ProfileChart chart;
  chart.resize(400, 300);
  chart.SetCurves({Profile({1, 2}, {1e16, 2e16})});
  chart.Refresh();
  const QCPRange depth = chart.xAxis->range();
  // Setting the axes directly stands for a user's zoom, to ranges that hold none of the points, so
  // a double click that did nothing could not pass.
  chart.xAxis->setRange(5, 6);
  chart.yAxis->setRange(1e10, 1e11);
  // The click has to land inside the plot area, which is why the chart was sized and refreshed
  // before its centre is asked for.
  QTest::mouseDClick(&chart, Qt::LeftButton, {}, chart.axisRect()->rect().center());
  EXPECT_EQ(chart.xAxis->range(), depth);
  EXPECT_EQ(chart.yAxis->range(), QCPRange(1e16, 1e17));
}

TEST(ProfileChartTest, SettersQueueOneReplot) {
  ProfileChart chart;
  QCoreApplication::processEvents();  // QCustomPlot's own first replot
  int replots = 0;
  QObject::connect(&chart, &QCustomPlot::afterReplot, [&replots] { ++replots; });
  chart.SetCurves({Profile({1, 2}, {1e16, 2e16}, 1, 2)});
  chart.SetCurrent(0);
  chart.SetWindow(0, 1.2, 1.8);
  // Three setters in a row draw nothing by themselves; their requests merge into the single replot
  // counted after the event loop has run.
  EXPECT_EQ(replots, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(replots, 1);
}

}  // namespace
}  // namespace tomvela
