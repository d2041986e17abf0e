// SPDX-License-Identifier: GPL-3.0-or-later
// The batch figure in the analysis window's style: curves on the ramp of T
// named "file, T" in a legend beside the data, never over it; up to 24
// curves each its own graphs and outlined ranges, past that the curves of
// one colour sharing their graphs and no legend, so that twenty thousand
// curves never lay a legend out; the series with its legend and error bars,
// no point on the frame; units written with superscripts and µ.
#include "chart/workspace/analysis_figure.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <string>
#include <vector>

#include "../chart_test_support.h"
#include "chart/figure_style.h"
#include "chart/fitted_legend.h"
#include "chart/overlays/measured_overlay.h"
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

TEST(AnalysisFigure, LegendNamesSeparateCurvesAndColoursShareGraphsPastThem) {
  // Up to 24 curves: per curve its points, fitted points, N(W) and fit line
  // graphs and its two outlines. Past 24, per palette colour those three
  // graphs and one line graph for its fits, and no outlines: as many as for
  // 8 curves, however many curves there are.
  struct Case {
    int curves;
    std::size_t entries;
    bool shown;
    int graphs;
    int items;
  } cases[] = {{0, 0, false, 0, 0},           {3, 3, true, 3 * 4, 3 * 2},
               {24, 24, true, 24 * 4, 24 * 2}, {25, 0, false, 8 * 4, 0},
               {40, 0, false, 8 * 4, 0},       {2000, 0, false, 8 * 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curves);
    std::vector<analysis::FigureCurve> curves;
    for (int i = 0; i < c.curves; ++i) curves.push_back(LineCurve(i));
    AnalysisFigure figure(curves, std::nullopt);
    EXPECT_EQ(figure.graphCount(), c.graphs);
    EXPECT_EQ(figure.plottableCount(), c.graphs);
    EXPECT_EQ(figure.itemCount(), c.items);
    EXPECT_EQ(figure.CurvesLegend().EntryCount(), c.entries);
    EXPECT_EQ(figure.legend->visible(), c.shown);
    for (int i = 0; i < figure.legend->itemCount(); ++i) {
      auto* entry = qobject_cast<QCPPlottableLegendItem*>(figure.legend->item(i));
      if (!entry) continue;  // "… and N more"
      EXPECT_EQ(entry->plottable()->name().toStdString(), curves[static_cast<std::size_t>(i)].name);
    }
  }
}

TEST(AnalysisFigure, SharedFitLinesKeepEachCurvesLineApart) {
  // 25 curves: the first colour's fit line graph (its 3rd graph) holds the
  // lines of curves 0, 8, 16 and 24 in that order, gaps between them; sorted
  // by voltage, the end of one line would join the start of the next.
  std::vector<analysis::FigureCurve> curves;
  for (int i = 0; i < 25; ++i) curves.push_back(LineCurve(i));
  AnalysisFigure figure(curves, std::nullopt);
  QCPGraph* lines = figure.graph(2);
  ASSERT_EQ(lines->scatterStyle().shape(), QCPScatterStyle::ssNone);
  const auto& data = *lines->data();
  ASSERT_EQ(data.size(), 4 * 2 + 3);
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
  EXPECT_EQ(figure.graph(0)->data()->size(), 4 * 2);
  EXPECT_EQ(figure.graph(1)->data()->size(), 4 * 3);
}

// A temperature series of count rows at 150 K, 180 K, ...
analysis::SeriesPlot TemperatureSeries(int count) {
  analysis::SeriesPlot series;
  for (int i = 0; i < count; ++i) {
    series.value.push_back(150 + 30 * i);
    series.nd_cm3.push_back(1e16 * (1 + 0.2 * i));
    series.nd_sigma_cm3.push_back(0.5e15);
    series.vbi_v.push_back(0.9 - 0.001 * i);
    series.vbi_sigma_v.push_back(0.01);
  }
  series.line_t = {0, series.value.back()};
  series.line_vbi = {1.0, 0.9};
  return series;
}

// The figure of ten curves and their series as tomvela-cli --plot lays it
// out (6 x 4 inches at 96 per inch): each legend beside the points of its
// charts, every curve named, coloured on the ramp of T.
TEST(AnalysisFigure, TenCurvesLegendsBesideThePoints) {
  std::vector<analysis::FigureCurve> curves;
  for (int i = 0; i < 10; ++i) {
    curves.push_back(LineCurve(i));
    curves.back().name = "cigs-" + std::to_string(150 + 30 * i) + "K.txt, " +
                         std::to_string(150 + 30 * i) + " K";
    curves.back().ramp_position = i / 9.0;
  }
  AnalysisFigure figure(curves, TemperatureSeries(10));
  figure.resize(576, 384);
  figure.setViewport(figure.rect());  // as its picture lays it out
  figure.replot();
  const QRectF curves_legend = figure.CurvesLegend().outerRect();
  for (const QCPAxisRect* rect : {figure.InverseSquareRect(), figure.ProfileRect()}) {
    const QRectF points = testing::PointsPixelRect(figure, rect);
    ASSERT_FALSE(points.isEmpty());
    EXPECT_FALSE(curves_legend.intersects(points)) << "the curves' legend over the points";
  }
  ASSERT_NE(figure.SeriesLegend(), nullptr);
  const QRectF series_points = testing::PointsPixelRect(figure, figure.SeriesRect());
  EXPECT_FALSE(QRectF(figure.SeriesLegend()->outerRect()).intersects(series_points));
  EXPECT_TRUE(figure.rect().contains(figure.CurvesLegend().outerRect()));
  EXPECT_EQ(figure.CurvesLegend().Named(), 10);
  EXPECT_EQ(figure.graph(0)->pen().color(), RampColour(0));
  EXPECT_EQ(figure.graph(4 * 9)->pen().color(), RampColour(1));
}

// The series as both the figure and the window's series chart draw it: a
// legend, ±σ bars on N and Vbi (N's stopping short of zero on its
// logarithmic axis), and every point clear of the frame.
TEST(AnalysisFigure, SeriesHasALegendErrorBarsAndRoomBesideThePoints) {
  QCustomPlot plot;
  plot.resize(400, 300);
  plot.setViewport(plot.rect());
  analysis::SeriesPlot series = TemperatureSeries(4);
  series.nd_sigma_cm3[0] = 5e16;  // larger than N
  const std::vector<QCPAbstractPlottable*> entries = DrawSeries(&plot, plot.axisRect(), series);
  std::vector<std::string> names;
  for (const QCPAbstractPlottable* entry : entries) names.push_back(entry->name().toStdString());
  EXPECT_EQ(names, (std::vector<std::string>{"N", "Vbi", "Vbi(T)"}));
  std::vector<QCPErrorBars*> bars;
  for (int i = 0; i < plot.plottableCount(); ++i) {
    if (auto* b = qobject_cast<QCPErrorBars*>(plot.plottable(i))) bars.push_back(b);
  }
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0]->dataPlottable(), entries[0]);
  EXPECT_EQ(bars[1]->dataPlottable(), entries[1]);
  const QCPErrorBarsData n0 = bars[0]->data()->at(0), n1 = bars[0]->data()->at(1);
  EXPECT_DOUBLE_EQ(n0.errorPlus, 5e16);
  EXPECT_DOUBLE_EQ(n0.errorMinus, 0.9e16);
  EXPECT_DOUBLE_EQ(n1.errorMinus, 0.5e15);
  EXPECT_DOUBLE_EQ(bars[1]->data()->at(2).errorPlus, 0.01);

  plot.replot();
  const QRect frame = plot.axisRect()->rect();
  for (int g = 0; g < 2; ++g) {
    const QCPGraph* graph = plot.graph(g);
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it) {
      const QPointF at = graph->coordsToPixels(it->key, it->value);
      EXPECT_TRUE(QRectF(frame).adjusted(3, 3, -3, -3).contains(at))
          << graph->name().toStdString() << " at " << it->key << " on the frame";
    }
  }
}

// Every unit the figures write, in superscripts and µ (the micro sign):
// never "^", "u" for µ, or the Greek mu that some faces set apart.
TEST(FigureStyle, UnitsWithSuperscriptsAndTheMicroSign) {
  struct Case {
    FigureQuantity quantity;
    const char* label;
  };
  const Case cases[] = {
      {FigureQuantity::kVoltage, "V [V]"},
      {FigureQuantity::kCapacitance, "C [\u00b5F]"},
      {FigureQuantity::kInverseSquare, "1/C\u00b2 [\u00b5F\u207b\u00b2]"},
      {FigureQuantity::kDepth, "W [\u00b5m]"},
      {FigureQuantity::kDensity, "N [cm\u207b\u00b3]"},
      {FigureQuantity::kTemperature, "T [K]"},
      {FigureQuantity::kFrequency, "f [Hz]"},
      {FigureQuantity::kBuiltInVoltage, "Vbi [V]"},
  };
  ASSERT_EQ(std::size(cases), kFigureQuantities.size());
  for (const Case& c : cases) {
    EXPECT_EQ(FigureAxisLabel(c.quantity).toStdString(), c.label);
  }
  // What the figure shows: no ASCII stand-in in any of its axes' labels.
  AnalysisFigure figure({LineCurve(0)}, TemperatureSeries(2));
  const QRegularExpression stand_in(QStringLiteral("\\^|\\bu[Fm]\\b|1/u|\u03bc"));
  int labels = 0;
  for (const QCPAxisRect* rect : figure.axisRects()) {
    for (const QCPAxis* axis : rect->axes()) {
      if (axis->label().isEmpty()) continue;
      ++labels;
      EXPECT_FALSE(axis->label().contains(stand_in)) << axis->label().toStdString();
      EXPECT_EQ(axis->labelFont().family(), FigureFont(1).family());
    }
  }
  EXPECT_EQ(labels, 7);
}

}  // namespace
}  // namespace tomvela
