// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/workspace/workspace_chart.h"

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "chart/overlays/measured_overlay.h"
#include "../chart_test_support.h"

namespace tomvela {
namespace {

WorkspaceCurve Curve(const std::vector<double>& x, const std::vector<double>& y) {
  return {{OverlayColour(0), MakeOverlayContainer(x, y), QStringLiteral("a.txt sweep 1")},
          QStringLiteral("a.txt")};
}

WorkspaceAxes Axes() { return {"V", "V", "C", "μF", "V [V],C [uF]"}; }

TEST(WorkspaceChartTest, RangesFollowThePointsWithRoomBesideThem) {
  struct Case {
    const char* name;
    bool logarithmic;
    std::vector<WorkspaceCurve> curves;
    QCPRange x, y;
  };
  // A twentieth of each span beside it; whole decades on a logarithmic axis.
  const Case cases[] = {
      {"none", false, {}, QCPRange(0, 1), QCPRange(1, 10)},
      {"linear", false, {Curve({-1, 1}, {2, 4})}, QCPRange(-1.1, 1.1), QCPRange(1.9, 4.1)},
      {"two curves",
       false,
       {Curve({0, 1}, {2, 4}), Curve({-3, 0}, {1, 5})},
       QCPRange(-3.2, 1.2),
       QCPRange(0.8, 5.2)},
      {"decades", true, {Curve({1, 3}, {3e15, 2e17})}, QCPRange(0.9, 3.1), QCPRange(1e15, 1e18)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkspaceChart chart(Axes());
    chart.SetLogarithmic(c.logarithmic);
    chart.SetCurves(std::vector<WorkspaceCurve>(c.curves));
    EXPECT_NEAR(chart.xAxis->range().lower, c.x.lower, 1e-12);
    EXPECT_NEAR(chart.xAxis->range().upper, c.x.upper, 1e-12);
    EXPECT_NEAR(chart.yAxis->range().lower / c.y.lower, 1, 1e-12);
    EXPECT_NEAR(chart.yAxis->range().upper / c.y.upper, 1, 1e-12);
    EXPECT_EQ(chart.legend->visible(), !c.curves.empty());
  }
}

// Points outside the depletion picture lose their curve's colour (grey
// rings), the others keep it; marking none gives the colour back.
TEST(WorkspaceChartTest, ShallowPointsAreDrawnGrey) {
  WorkspaceChart chart(Axes());
  chart.SetCurves({Curve({0, 1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 8})});
  const auto ink = [&chart] {
    const QImage image = chart.toPixmap(400, 300).toImage();
    return testing::CountNearPixels(image, image.rect(), OverlayColour(0));
  };
  const int coloured = ink();
  chart.MarkShallowPoints(0, QCPDataSelection(QCPDataRange(0, 4)));
  const int half = ink();
  EXPECT_LT(half, coloured - 4 * 3);
  chart.MarkShallowPoints(0, QCPDataSelection());
  EXPECT_EQ(ink(), coloured);
  chart.MarkShallowPoints(3, QCPDataSelection(QCPDataRange(0, 4)));  // no such curve
  EXPECT_EQ(chart.CurveCount(), 1u);
}

TEST(WorkspaceChartTest, SpanDragHandsTheSpanUnlessTooShortOrEmpty) {
  WorkspaceChart chart(Axes());
  chart.resize(400, 300);
  std::vector<std::pair<double, double>> picked;
  chart.SetSpanHandler([&](double from, double to) { picked.emplace_back(from, to); });
  chart.Refresh();
  QRect plot = chart.axisRect()->rect();
  const int y = plot.center().y();
  const auto drag = [&](int from_x, int to_x) {
    QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(from_x, y));
    QTest::mouseMove(&chart, QPoint(to_x, y));
    QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(to_x, y));
  };
  drag(plot.left() + 20, plot.left() + 120);  // nothing drawn: no span
  EXPECT_TRUE(picked.empty());

  chart.SetCurves({Curve({-2, 2}, {1, 3})});
  chart.Refresh();
  plot = chart.axisRect()->rect();                               // the labels took their room
  const int left = plot.left() + 120, right = plot.left() + 20;  // right to left
  drag(left, right);
  drag(left, left + 2);  // under 3 pixels
  ASSERT_EQ(picked.size(), 1u);
  // x of a pixel on the axis: lower + (pixel - left edge) / width x span.
  const auto x_at = [&](int pixel) {
    const QCPRange r = chart.xAxis->range();
    return r.lower + (pixel - plot.left()) * r.size() / plot.width();
  };
  EXPECT_NEAR(picked[0].first, x_at(right), 1e-9);
  EXPECT_NEAR(picked[0].second, x_at(left), 1e-9);
  // The mouse's value is shown while it is over the plot.
  EXPECT_TRUE(chart.CursorText().startsWith(QStringLiteral("V = ")));
}

TEST(WorkspaceChartTest, LegendNamesTheFirstTwentyCurvesOnly) {
  struct Case {
    std::size_t set, added;
    int entries;
  };
  for (const Case& c : {Case{5, 0, 5}, Case{20, 0, 20}, Case{30, 0, 20}, Case{15, 10, 20}}) {
    WorkspaceChart chart(Axes());
    chart.SetCurves(std::vector<WorkspaceCurve>(c.set, Curve({0, 1}, {1, 2})));
    chart.AddCurves(std::vector<WorkspaceCurve>(c.added, Curve({0, 1}, {1, 2})));
    EXPECT_EQ(chart.CurveCount(), c.set + c.added);
    EXPECT_EQ(chart.legend->itemCount(), c.entries) << c.set << " + " << c.added;
  }
  static_assert(kWorkspaceLegendCurves == 20);
}

}  // namespace
}  // namespace tomvela
