// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window's own charts as a user meets them: they grow with the
// window, a drag across its 1/C²-V chart sets the range, each chart is saved
// (CSV of every plotted series, SVG at the size asked for) and copied, the
// series chart too, and their legends stand beside the points.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/analysis/analysis_charts.h"
#include "app/analysis/analysis_controller.h"
#include "app/analysis/analysis_window.h"
#include "app/widgets/window_place.h"
#include "../app_fixture.h"
#include "../../chart/chart_test_support.h"
#include "chart/fitted_legend.h"
#include "chart/overlays/measured_overlay.h"
#include "chart/workspace/series_chart.h"
#include "chart/workspace/workspace_chart.h"
#include "../qt_application.h"

namespace tomvela::app {
namespace {

using tomvela::testing::FileAnswer;

// Points from -2 V to 0.4 V in steps of 0.1 V at 303 K (or kelvin); their
// values matter here only as points to draw (1/C² falls linearly with V).
std::string WriteCurve(const std::string& path, int kelvin = 303) {
  std::ofstream out(path);
  out << "Temperature: " << kelvin << " K\nVoltage\tCapacitance\n";
  for (int i = -20; i <= 4; ++i)
    out << i / 10.0 << '\t' << 1e-9 / std::sqrt(0.7 - i / 10.0) << '\n';
  return path;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class WorkspaceTest : public tomvela::testing::AppFixture {
 protected:
  AnalysisWindow& Window() { return App().analysis().window(); }
  template <typename T>
  T* InWindow(const char* name) {
    T* found = Window().findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  WorkspaceChart& Plot(WorkspacePlot plot) { return Window().charts().Chart(plot); }
  void Open(const char* name = "curve.txt", int kelvin = 303) {
    SetFields("", "11.7", "", "2");
    const QString path = QString::fromStdString(WriteCurve(dir.File(name), kelvin));
    dialogs.answers.push_back(FileAnswer{.path = path});
    Trigger("open_measured_action");
    QTRY_VERIFY_WITH_TIMEOUT(!App().analysis().loading(), 10000);
  }
};

TEST_F(WorkspaceTest, ChartsGrowWithTheWindow) {
  Open();
  const WorkspacePlot plots[] = {WorkspacePlot::kCv, WorkspacePlot::kInverseSquare,
                                 WorkspacePlot::kProfile};
  Window().resize(800, 650);
  QCoreApplication::processEvents();
  std::vector<QSize> small;
  for (WorkspacePlot p : plots) small.push_back(Plot(p).size());
  Window().resize(1500, 1100);
  QCoreApplication::processEvents();
  for (std::size_t i = 0; i < std::size(plots); ++i) {
    const QSize large = Plot(plots[i]).size();
    SCOPED_TRACE(i);
    EXPECT_GE(large.width(), small[i].width() + 250);
    EXPECT_GE(large.height(), small[i].height() + 100);
  }
  // The legend names the curve by its file and temperature.
  EXPECT_EQ(Plot(WorkspacePlot::kCv).graph(0)->name(), QStringLiteral("curve.txt, 303 K"));
}

// Two temperatures make a series: its chart beside N(W), the curves along
// the ramp (the colder bluer) on every chart and in the list.
TEST_F(WorkspaceTest, TwoTemperaturesShowTheSeriesChartAndColourTheCurvesByT) {
  Open("warm.txt", 303);
  QWidget* frame = InWindow<QWidget>("series_chart_frame");
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->isVisibleTo(&Window()));
  Open("cold.txt", 213);
  EXPECT_TRUE(frame->isVisibleTo(&Window()));
  const SeriesChart& series = Window().charts().Series();
  EXPECT_EQ(series.xAxis->label(), QStringLiteral("T [K]"));
  ASSERT_GE(series.graphCount(), 2);
  EXPECT_EQ(series.graph(0)->dataCount(), 2);  // N at 213 and 303 K

  const std::vector<QColor> colours = App().analysis().CurveColours();
  ASSERT_EQ(colours.size(), 2u);
  const QColor warm = colours[0], cold = colours[1];
  EXPECT_GT(cold.blue() - cold.red(), 0);
  EXPECT_GT(warm.red() - warm.blue(), 0);
  auto* table = InWindow<QTableWidget>("summary_table");
  EXPECT_EQ(table->item(1, 0)->background().color(), cold);
  const WorkspaceChart& cv = Plot(WorkspacePlot::kCv);
  EXPECT_EQ(cv.graph(0)->name(), QStringLiteral("warm.txt, 303 K"));
  EXPECT_EQ(cv.graph(0)->pen().color(), warm);

  // The value under the mouse: T, and N and Vbi on their own axes.
  SeriesChart& chart = Window().charts().Series();
  Window().resize(1200, 900);
  QCoreApplication::processEvents();
  chart.replot();
  const QPoint at(static_cast<int>(std::lround(chart.xAxis->coordToPixel(213))),
                  chart.axisRect()->rect().center().y());
  QTest::mouseMove(&chart, at);
  const QString cursor = InWindow<QLabel>("series_chart_cursor_label")->text();
  ASSERT_TRUE(cursor.startsWith("T = ")) << cursor.toStdString();
  const double kelvin_per_pixel = chart.xAxis->range().size() / chart.axisRect()->width();
  EXPECT_NEAR(cursor.section(' ', 2, 2).toDouble(), 213, kelvin_per_pixel);
  EXPECT_TRUE(cursor.contains(" K,  N = ")) << cursor.toStdString();
  EXPECT_TRUE(cursor.contains(" cm⁻³,  Vbi = ")) << cursor.toStdString();

  // Saved as CSV: N and Vbi at each temperature, under the T axis.
  const std::string csv = dir.File("series.csv");
  dialogs.answers.push_back(FileAnswer{.path = QString::fromStdString(csv), .filter_index = 3});
  InWindow<QPushButton>("save_series_chart_button")->click();
  const std::string text = ReadAll(csv);
  EXPECT_EQ(text.substr(0, text.find('\n')), "T [K],value,series");
  for (const char* row : {"\n213,", "\n303,"}) {
    EXPECT_NE(text.find(row), std::string::npos) << row;
  }
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);  // header, 2 N, 2 Vbi, no line

  // One curve left: no series, the palette's first colour.
  App().analysis().Select(1);
  App().analysis().RemoveCurrent();
  EXPECT_FALSE(frame->isVisibleTo(&Window()));
  EXPECT_EQ(App().analysis().CurveColours().at(0), OverlayColour(0));
}

TEST_F(WorkspaceTest, DragAcrossTheWindowsInverseChartSetsTheRange) {
  Open();
  WorkspaceChart& chart = Plot(WorkspacePlot::kInverseSquare);
  Window().resize(1200, 900);
  QCoreApplication::processEvents();
  chart.Refresh();
  ASSERT_TRUE(chart.Span().has_value());
  EXPECT_DOUBLE_EQ(chart.Span()->lower, -2);
  const int y = chart.axisRect()->rect().center().y();
  const auto at = [&](double v) {
    return QPoint(static_cast<int>(std::lround(chart.xAxis->coordToPixel(v))), y);
  };
  QTest::mouseMove(&chart, at(-1));
  // -1 V within the pixel the mouse is on.
  const QString cursor = InWindow<QLabel>("inv_chart_cursor_label")->text();
  EXPECT_TRUE(cursor.startsWith("V = -1") || cursor.startsWith("V = -0.99")) << cursor.toStdString();
  QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, at(-1.53));
  QTest::mouseMove(&chart, at(-1));
  QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, at(-0.47));

  // Each end moves to the nearest measured voltage, as on the main window.
  EXPECT_EQ(Window().Fields().from, "-1.5");
  EXPECT_EQ(Window().Fields().to, "-0.5");
  ASSERT_TRUE(chart.Span().has_value());
  EXPECT_DOUBLE_EQ(chart.Span()->lower, -1.5);
  EXPECT_DOUBLE_EQ(chart.Span()->upper, -0.5);
  // The main window's chart shows the same range.
  EXPECT_DOUBLE_EQ(Chart("inv_chart")->FitSpan()->lower, -1.5);
  // The profile's band follows the current curve's window.
  EXPECT_TRUE(Plot(WorkspacePlot::kProfile).Span().has_value());
}

TEST_F(WorkspaceTest, EachChartSavesItsSeriesAndPicturesAndCopies) {
  Open();
  // CSV: every series the chart draws, under the chart's own columns.
  const std::string csv = dir.File("inv.csv");
  dialogs.answers.push_back(FileAnswer{.path = QString::fromStdString(csv), .filter_index = 3});
  InWindow<QPushButton>("save_inv_chart_button")->click();
  const std::string text = ReadAll(csv);
  EXPECT_EQ(text.substr(0, text.find('\n')), "V [V],1/C^2 [1/uF^2],series");
  EXPECT_NE(text.find(",curve.txt sweep 1\n"), std::string::npos);
  EXPECT_NE(text.find(",curve.txt sweep 1 fit\n"), std::string::npos);
  EXPECT_FALSE(dialogs.journal.contains("png size"));

  // SVG: the size question, then a picture of that size in inches: 900 x
  // 600 pixels at 300 dpi is 3 x 2 inches, 76.2 x 50.8 mm.
  dialogs.png_sizes.push_back(PngSize{PngSize::Unit::kInches, 3, 2, 300});
  dialogs.answers.push_back(
      FileAnswer{.path = QString::fromStdString(dir.File("nw")), .filter_index = 1});
  InWindow<QPushButton>("save_profile_chart_button")->click();
  const std::string svg = ReadAll(dir.File("nw.svg"));
  EXPECT_TRUE(dialogs.journal.contains("png size"));
  EXPECT_NE(svg.find("width=\"76.2mm\" height=\"50.8mm\""), std::string::npos);
  EXPECT_NE(svg.find(">W ["), std::string::npos);  // the axis label as text

  QGuiApplication::clipboard()->clear();
  InWindow<QPushButton>("copy_cv_chart_button")->click();
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), Plot(WorkspacePlot::kCv).size());
}

// Ten temperatures at the window's own size: each chart's legend beside its
// points, never over them, the series chart's too, and every curve named
// in the legend of each chart or counted in its "… and N more".
TEST_F(WorkspaceTest, TenCurvesLegendsStayBesideThePoints) {
  SetFields("", "11.7", "", "2");
  QStringList paths;
  for (int i = 0; i < 10; ++i) {
    const std::string name = "t" + std::to_string(150 + 20 * i) + "K.txt";
    paths.push_back(QString::fromStdString(WriteCurve(dir.File(name), 150 + 20 * i)));
  }
  dialogs.answers.push_back(FileAnswer{.path = paths.first(), .paths = paths});
  Trigger("open_measured_action");
  QTRY_VERIFY_WITH_TIMEOUT(!App().analysis().loading(), 10000);
  ASSERT_EQ(App().analysis().session().size(), 10u);
  QCoreApplication::processEvents();
  for (const WorkspacePlot p :
       {WorkspacePlot::kCv, WorkspacePlot::kInverseSquare, WorkspacePlot::kProfile}) {
    WorkspaceChart& chart = Plot(p);
    SCOPED_TRACE(chart.objectName().toStdString());
    chart.Refresh();
    const QRectF points = tomvela::testing::PointsPixelRect(chart);
    ASSERT_FALSE(points.isEmpty());
    EXPECT_FALSE(QRectF(chart.Legend().outerRect()).intersects(points));
    EXPECT_EQ(chart.Legend().Named() + chart.Legend().Cut(), 10);
  }
  SeriesChart& series = Window().charts().Series();
  ASSERT_TRUE(series.isVisibleTo(&Window()));
  series.replot();
  const QRectF series_points = tomvela::testing::PointsPixelRect(series);
  ASSERT_FALSE(series_points.isEmpty());
  EXPECT_FALSE(QRectF(series.Legend().outerRect()).intersects(series_points));
  EXPECT_GE(series.Legend().Named(), 2);
}

}  // namespace
}  // namespace tomvela::app

namespace tomvela::app {
namespace {

// The legend's frequency is the one the capacitance was read at: an option
// or a column over the file's header.
TEST(CurveLegendText, NamesTheFileSweepAndTheValueTheAnalysisUsed) {
  struct Case {
    int sweep;
    std::optional<double> kelvin, header_hz, analysed_hz;
    const char* expected;
  };
  const Case cases[] = {
      {1, 303, 1e5, 1e5, "a.csv, 303 K"},
      {1, 298.15, std::nullopt, std::nullopt, "a.csv, 298.1 K"},
      {2, std::nullopt, 1e5, std::nullopt, "a.csv (2), 100 kHz"},
      {1, std::nullopt, 1e5, 1e3, "a.csv, 1 kHz"},
      {1, std::nullopt, 2.5e6, std::nullopt, "a.csv, 2.5 MHz"},
      {1, std::nullopt, std::nullopt, std::nullopt, "a.csv"},
  };
  for (const Case& c : cases) {
    analysis::SessionCurve curve;
    curve.file = "/data/a.csv";
    curve.sweep = c.sweep;
    curve.inputs.temperature_k = c.kelvin;
    curve.facts.frequency_hz = c.header_hz;
    curve.analysis.emplace();
    curve.analysis->impedance.frequency_hz = c.analysed_hz;
    EXPECT_EQ(CurveLegend(curve).toStdString(), c.expected);
  }
}

TEST(WindowPlace, AnalysisBesideTheMainWindow) {
  const QRect main(279, 186, 530, 402);
  struct Case {
    QRect available;
    WindowPair expected;
  };
  const Case cases[] = {
      // The main window moves to the left edge to make room.
      {{0, 0, 1280, 1024}, {{0, 186, 530, 402}, {540, 186, 740, 838}}},
      {{0, 0, 1920, 1080}, {main, {819, 186, 1101, 894}}},
      {{0, 0, 2560, 1440}, {main, {819, 186, 1600, 1200}}},
      // Low: the analysis window starts higher than the main window.
      {{0, 0, 1920, 700}, {main, {819, 140, 1101, 560}}},
      // Too small for both: the designed frame, shrunk to the screen.
      {{0, 0, 800, 600}, {main, {0, 0, 800, 600}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.available.width());
    const WindowPair placed = PlaceBeside(main, c.available);
    EXPECT_EQ(placed.main, c.expected.main);
    EXPECT_EQ(placed.analysis, c.expected.analysis);
    if (c.available.width() > 800) {
      EXPECT_FALSE(placed.main.intersects(placed.analysis));
      EXPECT_TRUE(c.available.contains(placed.analysis));
    }
  }
}

}  // namespace
}  // namespace tomvela::app
