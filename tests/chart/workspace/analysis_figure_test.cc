// SPDX-License-Identifier: GPL-3.0-or-later
// The batch figure's legend and graphs: the legend names up to the
// palette's 8 distinct colours, and a figure of more curves holds no legend
// entries at all, so that twenty thousand curves never lay a legend out;
// the curves of one colour share their marker graphs.
#include "chart/workspace/analysis_figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/workspace/workspace.h"

namespace tomvela {
namespace {

// A straight 1/C² line of 5 points, its fit the middle three.
analysis::FigureCurve LineCurve(int index) {
  analysis::FigureCurve curve;
  curve.name = "c" + std::to_string(index) + ".txt sweep 1";
  for (int i = 0; i < 5; ++i) {
    const double v = -2 + 0.5 * i;
    curve.points.voltage.push_back(v);
    curve.points.inv_c2_uf.push_back((1 + 0.1 * index) * (0.7 - v));
    curve.points.depth_um.push_back(0.1 * (i + 1));
    curve.points.density_cm3.push_back(1e16);
  }
  curve.fit.first = 1;
  curve.fit.last = 4;
  curve.fit.line_v = {-2, 0.7};
  curve.fit.line_inv_c2_uf = {(1 + 0.1 * index) * 2.7, 0};
  curve.fit.window_from_um = 0.2;
  curve.fit.window_to_um = 0.4;
  return curve;
}

TEST(AnalysisFigure, LegendNamesUpToEightCurvesAndColoursShareGraphsPastThem) {
  // Up to 8 curves: per curve its points, fitted points, N(W) and fit line
  // graphs and its two bands. Past 8, per colour those three graphs and one
  // line curve for its fits, and no bands: as many as for 8 curves, however
  // many curves there are.
  struct Case {
    int curves;
    int entries;
    bool shown;
    int graphs;
    int plottables;
    int items;
  } cases[] = {{0, 0, false, 0, 0, 0},
               {3, 3, true, 3 * 4, 3 * 4, 3 * 2},
               {8, 8, true, 8 * 4, 8 * 4, 8 * 2},
               {9, 0, false, 8 * 4, 8 * 4, 0},
               {40, 0, false, 8 * 4, 8 * 4, 0},
               {2000, 0, false, 8 * 4, 8 * 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curves);
    std::vector<analysis::FigureCurve> curves;
    for (int i = 0; i < c.curves; ++i) curves.push_back(LineCurve(i));
    const AnalysisFigure figure(curves, std::nullopt);
    EXPECT_EQ(figure.graphCount(), c.graphs);
    EXPECT_EQ(figure.plottableCount(), c.plottables);
    EXPECT_EQ(figure.itemCount(), c.items);
    EXPECT_EQ(figure.legend->itemCount(), c.entries);
    EXPECT_EQ(figure.legend->visible(), c.shown);
    for (int i = 0; i < c.entries; ++i) {
      auto* entry = qobject_cast<QCPPlottableLegendItem*>(figure.legend->item(i));
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->plottable()->name().toStdString(), curves[static_cast<std::size_t>(i)].name);
    }
  }
}

TEST(AnalysisFigure, SharedFitLinesKeepEachCurvesLineApart) {
  // 9 curves: the first colour's fit line graph (its 4th graph) holds the
  // lines of curves 0 and 8 in that order, a gap between them; sorted by
  // voltage, the end of one line would join the start of the other.
  std::vector<analysis::FigureCurve> curves;
  for (int i = 0; i < 9; ++i) curves.push_back(LineCurve(i));
  AnalysisFigure figure(curves, std::nullopt);
  QCPGraph* lines = figure.graph(2);
  ASSERT_EQ(lines->scatterStyle().shape(), QCPScatterStyle::ssNone);
  const auto& data = *lines->data();
  ASSERT_EQ(data.size(), 5);
  const double expected[][2] = {{-2, 2.7}, {0.7, 0}, {0.7, NAN}, {-2, 1.8 * 2.7}, {0.7, 0}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const QCPGraphData& point = *(data.constBegin() + i);
    EXPECT_DOUBLE_EQ(point.key, expected[i][0]);
    if (std::isnan(expected[i][1])) {
      EXPECT_TRUE(std::isnan(point.value));
    } else {
      EXPECT_DOUBLE_EQ(point.value, expected[i][1]);
    }
  }
  EXPECT_EQ(lines->pen().color(), figure.graph(0)->pen().color());
  // The open markers only where no filled one covers them: 2 of each curve's 5.
  EXPECT_EQ(figure.graph(0)->data()->size(), 2 * 2);
  EXPECT_EQ(figure.graph(1)->data()->size(), 2 * 3);
}

}  // namespace
}  // namespace tomvela
