// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <cmath>
#include <vector>

#include "chart/characteristic/characteristic_chart.h"
#include "chart/overlays/chart_overlays.h"
#include "chart/overlays/measured_overlay.h"
#include "../chart_test_support.h"

namespace tomvela {
namespace {

using testing::AddSampleInverseSquare;
using testing::CountPixels;

// The container made as the analysis window makes it (curve_graphs.h).
OverlayPoints Curve(QColor colour, const std::vector<double>& x, const std::vector<double>& y) {
  // The points' values become keys and values of the container; the third field is left empty
  // because these tests read no text from an overlay.
  return {colour, MakeOverlayContainer(x, y), {}};
}

// Points far enough apart that their markers do not touch.
OverlayPoints SpreadCurve(QColor colour) {
  std::vector<double> x, y;
  // The points run along a diagonal from (0, 1) to (7, 8), so the automatic x range is exactly 0
  // to 7 and the first and last markers sit on the plot's edge.
  for (int i = 0; i < 8; ++i) {
    x.push_back(i);
    y.push_back(1 + i);
  }
  return Curve(colour, x, y);
}

TEST(OverlayColourTest, EightColoursApartFromTheSeriesRedThenRepeating) {
  const QColor red(Qt::red);
  // The distance is the straight line between two colours in RGB space, so pure red against pure
  // blue gives hypot(255, 0, 255), about 361.
  const auto distance = [](QColor a, QColor b) {
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
  };
  for (int i = 0; i < 8; ++i) {
    // The margin to the series' red is wider than the one between overlays, since an overlay must
    // not be mistaken for the series.
    EXPECT_GT(distance(OverlayColour(i), red), 100) << i;
    for (int j = 0; j < i; ++j)
      EXPECT_GT(distance(OverlayColour(i), OverlayColour(j)), 60) << i << j;
    // The index wraps round after eight, so curve 8 takes the colour of curve 0 and a caller may
    // pass a curve's index unreduced.
    EXPECT_EQ(OverlayColour(i + 8), OverlayColour(i));
  }
}

TEST(ChartOverlaysTest, AutomaticRangesTakeInSeriesAndOverlays) {
  struct Case {
    const char* name;
    bool series;  // the sample 1/C² series: x -10 .. 0.5
    std::vector<OverlayPoints> overlays;
    // A fit holds a half-open index range of fitted points, then the x and y values of its line;
    // {} means no fitted points and no line.
    OverlayFit fit;  // for curve 0
    QCPRange left, bottom;
  };
  // The top of the left axis depends on the sample data, so it is read from a chart with the
  // series alone and the cases scale their overlays from it.
  const double series_top = [] {
    CharacteristicChart chart(kInverseSquareChartSettings);
    AddSampleInverseSquare(chart);
    return chart.LeftRange().upper;
  }();
  // The left range starts at 0 in each case, while the bottom range is the plain union of the x
  // values. With overlays alone, x of -2 to 1 and -4 to -3 gives -4 to 1, and the largest y, 7, is
  // the top. A point whose y is NaN still counts with its x: -1 stays the lower end there.
  const Case cases[] = {
      {"overlays alone",
       false,
       {Curve(Qt::blue, {-2, 0, 1}, {5, 3, 1}), Curve(Qt::green, {-4, -3}, {2, 7})},
       {},
       QCPRange(0, 7),
       QCPRange(-4, 1)},
      {"inside the series",
       true,
       {Curve(Qt::blue, {-5, 0}, {1, 2})},
       {},
       QCPRange(0, series_top),
       QCPRange(-10, 0.5)},
      {"beyond the series",
       true,
       {Curve(Qt::blue, {-12, 2}, {1, 2 * series_top})},
       {},
       QCPRange(0, 2 * series_top),
       QCPRange(-12, 2)},
      {"fit line x counts, its y does not",
       false,
       {Curve(Qt::blue, {-2, 0}, {4, 2})},
       {0, 2, {-3, 0, 0.6}, {1e9, 2, INFINITY}},
       QCPRange(0, 4),
       QCPRange(-3, 0.6)},
      {"not finite values ignored",
       false,
       {Curve(Qt::blue, {-1, 1}, {NAN, 3})},
       {},
       QCPRange(0, 3),
       QCPRange(-1, 1)},
      {"a curve without points",
       false,
       {Curve(Qt::blue, {}, {})},
       {},
       QCPRange(0, 0),
       QCPRange(0, 0)},
  };
  for (const Case& c : cases) {
    CharacteristicChart chart(kInverseSquareChartSettings);
    if (c.series) AddSampleInverseSquare(chart);
    chart.SetOverlays(c.overlays);
    // The fit goes in after the curves, because a fit for an index that has no curve is ignored.
    chart.SetOverlayFit(0, c.fit);
    EXPECT_EQ(chart.OverlayCount(), c.overlays.size()) << c.name;
    EXPECT_EQ(chart.LeftRange(), c.left) << c.name;
    EXPECT_EQ(chart.BottomRange(), c.bottom) << c.name;
    // Taking them away gives the ranges of the series alone.
    chart.SetOverlays({});
    EXPECT_EQ(chart.OverlayCount(), 0u);
    // The series' own range must come back exactly, and a chart with nothing left falls back to 0
    // to 0 instead of keeping the overlays' range.
    EXPECT_EQ(chart.BottomRange(), c.series ? QCPRange(-10, 0.5) : QCPRange(0, 0)) << c.name;
  }
}

TEST(ChartOverlaysTest, WithoutOverlaysThePictureIsAsBefore) {
  CharacteristicChart plain(kCvChartSettings);
  CharacteristicChart emptied(kCvChartSettings);
  testing::AddSampleCv(plain);
  testing::AddSampleCv(emptied);
  emptied.SetOverlays({SpreadCurve(Qt::blue)});
  emptied.SetOverlayFit(0, {1, 3, {0, 1}, {1, 2}});
  // This shows that the overlays did change the picture; without it the equality below would also
  // hold for a chart that never drew them.
  EXPECT_NE(emptied.RenderBmp(), plain.RenderBmp());
  emptied.SetOverlays({});
  EXPECT_EQ(emptied.RenderBmp(), plain.RenderBmp());
}

TEST(ChartOverlaysTest, PictureShowsOpenMarkersFilledFitAndTheLine) {
  const QColor colour = OverlayColour(0);
  CharacteristicChart chart(kInverseSquareChartSettings);
  chart.SetOverlays({SpreadCurve(colour)});
  // Each call renders anew, so the counts follow the latest fit. The chart has no series, which
  // leaves the overlay as the source of this colour, and near matches are counted because smooth
  // edges blend with the background.
  const auto ink = [&chart, &colour] {
    const QImage image = chart.RenderImage();
    return testing::CountNearPixels(image, image.rect(), colour);
  };
  const int open = ink();
  EXPECT_GT(open, 8 * 4);  // eight rings of a few pixels each, some cut by the frame

  // All eight fitted: filled discs hold more of the colour than rings.
  chart.SetOverlayFit(0, {0, 8, {}, {}});
  const int filled = ink();
  // Each of the eight discs must add more than three pixels on average to its ring, 24 in all.
  EXPECT_GT(filled, open + 8 * 3);

  // Half of them fitted, out-of-range ends clamped: between the two.
  chart.SetOverlayFit(0, {4, 99, {}, {}});
  // The range 4 to 99 is cut to 4 to 8, leaving points 0 to 3 as rings and 4 to 7 as discs.
  const int half = ink();
  EXPECT_GT(half, open);
  EXPECT_LT(half, filled);

  // The fit line across the plot adds its length in pixels.
  chart.SetOverlayFit(0, {4, 8, {0, 7}, {4.5, 4.5}});
  // The fitted points are the same as for the half count, so the gain comes from the line alone.
  // It runs level at y 4.5 from x 0 to 7, the full width, and half of that is asked for to leave
  // room for blended pixels.
  EXPECT_GT(ink(), half + chart.PlotRect().width() / 2);

  // A fit for a curve that is not there changes nothing.
  chart.SetOverlayFit(5, {0, 8, {0, 7}, {0, 0}});
  EXPECT_EQ(chart.OverlayCount(), 1u);
}

TEST(ChartOverlaysTest, IdealSeriesIsDrawnOverTheMarkers) {
  CharacteristicChart chart(kInverseSquareChartSettings);
  AddSampleInverseSquare(chart);
  const QImage before = chart.RenderImage();
  // Exact matches are counted here, as blended edge pixels could change when a marker lies beneath
  // them.
  const int red = CountPixels(before, before.rect(), Qt::red);
  // Markers on every point of the series leave its red line whole.
  std::vector<double> x, y;
  const auto data = chart.graph(0)->data();
  for (auto it = data->constBegin(); it != data->constEnd(); ++it) {
    x.push_back(it->key);
    y.push_back(it->value);
  }
  // The overlay repeats the series' own points, so the automatic ranges stay put and the red line
  // falls on the same pixels in both pictures.
  chart.SetOverlays({Curve(OverlayColour(1), x, y)});
  const QImage after = chart.RenderImage();
  EXPECT_EQ(CountPixels(after, after.rect(), Qt::red), red);
  // Markers hidden altogether would also leave the red count unchanged, so some of their colour
  // has to show around the line.
  EXPECT_GT(testing::CountNearPixels(after, after.rect(), OverlayColour(1)), 0);
}

TEST(ChartOverlaysTest, SettersQueueOneReplot) {
  CharacteristicChart chart(kInverseSquareChartSettings);
  QCoreApplication::processEvents();  // QCustomPlot's own first replot
  int replots = 0;
  QObject::connect(&chart, &QCustomPlot::afterReplot, [&replots] { ++replots; });
  chart.SetOverlays({SpreadCurve(OverlayColour(0))});
  chart.SetOverlayFit(0, {1, 3, {0, 7}, {1, 8}});
  // The setters only ask for a replot; nothing is drawn until the event loop runs, and then both
  // changes share one drawing.
  EXPECT_EQ(replots, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(replots, 1);
  EXPECT_EQ(chart.axisRect()->axis(QCPAxis::atBottom)->range(), QCPRange(0, 7));
}

// Whether every graph of the overlays is drawn smooth, and its fit lines' width.
struct OverlayLook {
  // Two flags are kept because a mixture of smooth and plain graphs makes both false, which a
  // single flag could not tell from one uniform state.
  bool all_antialiased, none_antialiased;
  double line_width;
};

OverlayLook LookOf(const QCustomPlot& plot, const ChartOverlays& overlays) {
  OverlayLook look{true, true, 0};
  for (int i = 0; i < plot.graphCount(); ++i) {
    const QCPGraph* graph = plot.graph(i);
    const bool smooth = graph->antialiased() && graph->antialiasedScatters();
    look.all_antialiased = look.all_antialiased && smooth;
    look.none_antialiased = look.none_antialiased && !graph->antialiased() &&
                            !graph->antialiasedScatters();
  }
  // The width is read from the first curve's graph 1 alone. The count is checked first, since
  // without curves there is no such graph to dereference.
  look.line_width = overlays.Count() > 0 ? plot.graph(1)->pen().widthF() : 0;
  return look;
}

TEST(ChartOverlaysTest, PastFiftyCurvesNoneIsAntialiasedAndLinesAreOnePixel) {
  QCustomPlot plot;
  ChartOverlays overlays(plot, plot.xAxis, plot.yAxis);
  const auto curves = [](std::size_t count) {
    return std::vector<OverlayPoints>(count, SpreadCurve(OverlayColour(0)));
  };
  // Set replaces the curves and Add appends to them, so the counts here run 8, 50, 51 and, after
  // the last Set, 3.
  overlays.Set(curves(8));
  OverlayLook look = LookOf(plot, overlays);
  EXPECT_TRUE(overlays.Antialiased());
  EXPECT_TRUE(look.all_antialiased);
  EXPECT_EQ(look.line_width, 1.5);

  overlays.Add(curves(kAntialiasedOverlayCurves - 8));  // 50: still smooth
  EXPECT_TRUE(LookOf(plot, overlays).all_antialiased);
  overlays.Add(curves(1));  // 51: the earlier curves too
  look = LookOf(plot, overlays);
  EXPECT_FALSE(overlays.Antialiased());
  EXPECT_TRUE(look.none_antialiased);
  EXPECT_EQ(look.line_width, 1);
  overlays.SetColour(0, OverlayColour(1));  // a new colour keeps the thin line
  EXPECT_EQ(LookOf(plot, overlays).line_width, 1);

  // The look follows the present number of curves, not the highest reached: back at three,
  // smoothing and the wider line return.
  overlays.Set(curves(3));
  look = LookOf(plot, overlays);
  EXPECT_TRUE(look.all_antialiased);
  EXPECT_EQ(look.line_width, 1.5);
}

}  // namespace
}  // namespace tomvela
