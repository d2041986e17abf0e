// SPDX-License-Identifier: GPL-3.0-or-later
// The batch figure's legend and graphs: the legend names up to the
// palette's 8 distinct colours, and a figure of more curves holds no legend
// entries at all, so that twenty thousand curves never lay a legend out;
// the curves of one colour share their marker graphs.
#include "chart/analysis_figure.h"

#include <gtest/gtest.h>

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
  // Graphs: per colour its points, fitted points and N(W), and a fit line per curve.
  struct Case {
    int curves;
    int entries;
    bool shown;
    int graphs;
  } cases[] = {{0, 0, false, 0},
               {3, 3, true, 3 * 3 + 3},
               {8, 8, true, 8 * 3 + 8},
               {9, 0, false, 8 * 3 + 9},
               {40, 0, false, 8 * 3 + 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curves);
    std::vector<analysis::FigureCurve> curves;
    for (int i = 0; i < c.curves; ++i) curves.push_back(LineCurve(i));
    const AnalysisFigure figure(curves, std::nullopt);
    EXPECT_EQ(figure.legend->itemCount(), c.entries);
    EXPECT_EQ(figure.legend->visible(), c.shown);
    EXPECT_EQ(figure.graphCount(), c.graphs);
    for (int i = 0; i < c.entries; ++i) {
      auto* entry = qobject_cast<QCPPlottableLegendItem*>(figure.legend->item(i));
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->plottable()->name().toStdString(), curves[static_cast<std::size_t>(i)].name);
    }
  }
}

}  // namespace
}  // namespace tomvela
