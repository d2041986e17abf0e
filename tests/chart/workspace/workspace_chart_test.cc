// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/workspace/workspace_chart.h"

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart/fitted_legend.h"
#include "chart/overlays/measured_overlay.h"
#include "../chart_test_support.h"

namespace tomvela {
namespace {

WorkspaceCurve Curve(const std::vector<double>& x, const std::vector<double>& y) {
  return {{OverlayColour(0), MakeOverlayContainer(x, y), QStringLiteral("a.txt sweep 1")},
          QStringLiteral("a.txt")};
}

WorkspaceAxes Axes() { return {"V", "V", "C", "µF", "V [V],C [uF]"}; }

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

// Ten curves spread over the whole chart, as a temperature series' are.
std::vector<WorkspaceCurve> SpreadCurves(std::size_t count) {
  std::vector<WorkspaceCurve> curves;
  for (std::size_t i = 0; i < count; ++i) {
    const double shift = static_cast<double>(i);
    WorkspaceCurve curve = Curve({-2, -1, 0, 0.5}, {4 + shift, 3 + shift, 2 + shift, 0.1});
    curve.label = QStringLiteral("cigs-%1K.txt, %1 K").arg(153 + 30 * static_cast<int>(i));
    curves.push_back(std::move(curve));
  }
  return curves;
}

// The legend stands beside the points, never over them: in one column when
// the chart is tall enough, two when it is short, and cut with "… and N
// more" when two cannot hold the curves; an entry keeps its item when
// curves are added.
TEST(WorkspaceChartTest, LegendBesideThePointsInColumnsCutWhenLong) {
  struct Case {
    std::size_t curves;
    QSize size;
    int columns, named;
  };
  const Case cases[] = {
      {10, {600, 400}, 1, 10},  // the window's chart at its default size
      {14, {300, 180}, 2, 14},  // the chart's least size
      {30, {300, 180}, 2, -1},  // cut: as many as fit, then "… and N more"
      {3, {240, 180}, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.curves) + " at " + std::to_string(c.size.width()));
    WorkspaceChart chart(Axes());
    chart.resize(c.size);
    chart.setViewport(chart.rect());  // as shown: a hidden widget's resize waits
    chart.SetCurves(SpreadCurves(c.curves));
    chart.replot();
    const FittedLegend& legend = chart.Legend();
    const QRectF points = testing::PointsPixelRect(chart);
    ASSERT_FALSE(points.isEmpty());
    EXPECT_FALSE(QRectF(legend.outerRect()).intersects(points))
        << "legend over the points";
    EXPECT_TRUE(chart.rect().contains(legend.outerRect()));
    EXPECT_EQ(legend.columnCount(), c.columns);
    if (c.named >= 0) {
      EXPECT_EQ(legend.Named(), c.named);
      EXPECT_EQ(legend.Cut(), 0);
    } else {
      EXPECT_GT(legend.Named(), 4);
      EXPECT_EQ(legend.Named() + legend.Cut(), static_cast<int>(c.curves));
      const QCPAbstractLegendItem* last = legend.item(legend.itemCount() - 1);
      EXPECT_EQ(qobject_cast<const QCPPlottableLegendItem*>(last), nullptr) << "no … and N more";
      EXPECT_EQ(MoreEntriesText(legend.Cut()).toStdString(),
                "… ほか " + std::to_string(legend.Cut()) + " 件");
    }
  }

  WorkspaceChart chart(Axes());
  chart.resize(600, 400);
  chart.setViewport(chart.rect());
  chart.SetCurves(SpreadCurves(2));
  const QPointer<QCPAbstractLegendItem> first = chart.legend->item(0);
  chart.AddCurves(SpreadCurves(3));
  chart.replot();
  EXPECT_EQ(chart.legend->item(0), first.data());
  EXPECT_EQ(chart.Legend().Named(), 5);
}

}  // namespace
}  // namespace tomvela
