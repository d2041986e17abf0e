// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window driven as a user drives it: measured files opened
// through the 解析 menu with the dialog answered, the fit range typed,
// dragged across the 1/C²-V chart and chosen automatically, the fit copied
// into the main window's fields, a bad file, the summary on the clipboard,
// and tomvela --analyze's options. The physics is checked against the closed
// form of a uniformly doped junction written here.
#include "app/analysis/analysis_window.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QTableWidget>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "app/analysis/analysis_charts.h"
#include "app/analysis/analysis_controller.h"
#include "app/command_line.h"
#include "app/analysis/shown_number.h"
#include "app/widgets/window_place.h"
#include "../app_fixture.h"
#include "chart/workspace/workspace_chart.h"
#include "core/analysis/analysis.h"
#include "../qt_application.h"


namespace tomvela::app {
namespace {

using tomvela::testing::FileAnswer;

constexpr double kQ = 1.602e-19;     // C
constexpr double kE0 = 8.854e-12;    // F/m
constexpr double kK = 1.380649e-23;  // J/K
constexpr double kEs = 11.7;
constexpr double kNdCm3 = 1e16;
constexpr double kVbi = 0.7;      // V
constexpr double kAreaMm2 = 2.0;  // from the main window's S field

// 1/C² = 2 (Vbi - V) / (q e0 es N A²) of an abrupt, uniformly doped junction,
// from -2 V to 0.4 V in steps of 0.1 V; no area or temperature in the file.
std::string WriteUniformCurve(const std::string& path) {
  std::ofstream out(path);
  out << "Voltage\tCapacitance\n";
  const double area_m2 = kAreaMm2 * 1e-6;
  for (int i = -20; i <= 4; ++i) {
    const double v = i / 10.0;
    const double c = area_m2 * std::sqrt(kQ * kE0 * kEs * kNdCm3 * 1e6 / (2 * (kVbi - v)));
    char line[64];
    std::snprintf(line, sizeof line, "%.1f\t%.17g\n", v, c);
    out << line;
  }
  return path;
}

class AnalysisWindowTest : public tomvela::testing::AppFixture {
 protected:
  AnalysisController& Analysis() { return App().analysis(); }
  AnalysisWindow& Window() { return Analysis().window(); }
  template <typename T>
  T* InWindow(const char* name) {
    T* found = Window().findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  const analysis::MottSchottkyFit& Fit(std::size_t curve) {
    return Analysis().session().curve(curve).analysis.value().fit;
  }
  // Opens paths through 解析 ▸ 測定データを開く… and waits for the worker.
  void OpenThroughMenu(const QStringList& paths) {
    dialogs.answers.push_back(FileAnswer{.path = paths.first(), .paths = paths});
    Trigger("open_measured_action");
    QTRY_VERIFY_WITH_TIMEOUT(!Analysis().loading(), 10000);
  }
  void Type(const char* edit, const QString& text) {
    QLineEdit* field = InWindow<QLineEdit>(edit);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }
  QString Uniform() { return QString::fromStdString(WriteUniformCurve(dir.File("uniform.txt"))); }
  static QString Cigs() { return QStringLiteral(TOMVELA_TEST_DATA "/measured/cigs-303K.txt"); }
};

TEST_F(AnalysisWindowTest, OpensSeveralFilesThroughTheMenuWithTheAutomaticRange) {
  SetFields("", "11.7", "", "2");
  OpenThroughMenu({Uniform(), Cigs()});

  ASSERT_EQ(dialogs.offered.size(), 1u);
  EXPECT_EQ(dialogs.offered[0].mode, FileDialogState::Mode::kOpenMany);
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(Window().windowTitle().contains(QString::fromUtf8("解析")));
  EXPECT_EQ(Window().CurrentRow(), 0u);
  const std::vector<QStringList> rows = Window().Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].mid(1, 4), (QStringList{"uniform.txt", "1", "", "-2 – 0.4 (自動)"}));
  EXPECT_EQ(rows[0][5], "25");
  EXPECT_EQ(rows[1].mid(1, 3), (QStringList{"cigs-303K.txt", "1", "303"}));

  // The exact curve gives back its N and Vbi (no temperature: Vbi = V0).
  EXPECT_NEAR(Fit(0).nd_cm3 / kNdCm3, 1, 1e-9);
  EXPECT_NEAR(Fit(0).vbi_v, kVbi, 1e-9);
  // Four significant digits in the table and the fields alike, zeros kept.
  EXPECT_EQ(rows[0][6], "1.000E16");
  EXPECT_EQ(rows[0][11].left(9), QString::fromUtf8("0.7000 ± "));
  EXPECT_EQ(rows[0][8], "") << "no relative σ of the area given";
  EXPECT_EQ(rows[0][14], "forward-positive");
  EXPECT_EQ(Window().Results()[2].left(9), QString::fromUtf8("0.7000 ± "));
  EXPECT_EQ(Window().Fields(), (AnalysisWindow::CurveFields{"11.7", "2", "", "-2", "0.4", "", ""}));
  EXPECT_EQ(Window().Results()[5],
            QString::fromUtf8("εs: メインウィンドウ, S: メインウィンドウ, T: なし"));
  // No area or es σ was given; the exact uniform curve's N(W) is N over
  // the range's depth, W = es e0 / c at -2 V and 0.4 V.
  EXPECT_EQ(Window().Results()[6], QString::fromUtf8("なし"));
  EXPECT_EQ(Window().Results()[7], QString::fromUtf8("なし"));
  EXPECT_EQ(Window().Results()[9], QString::fromUtf8("1.000E16 – 1.000E16"));
  const QStringList depths = Window().Results()[8].split(QString::fromUtf8(" – "));
  ASSERT_EQ(depths.size(), 2) << Window().Results()[8].toStdString();
  EXPECT_LT(depths[0].toDouble(), depths[1].toDouble());
  // The file's area and temperature win over the main window's S.
  EXPECT_DOUBLE_EQ(Analysis().session().curve(1).inputs.area_mm2.value(), 57.0);
  EXPECT_EQ(Analysis().session().curve(1).sources.area, analysis::ValueSource::kFile);

  EXPECT_EQ(Chart("cv_chart")->OverlayCount(), 2u);
  EXPECT_EQ(Chart("inv_chart")->OverlayCount(), 2u);
  for (const char* name : {"cv_workspace_chart", "inv_workspace_chart", "profile_workspace_chart"})
    EXPECT_EQ(InWindow<WorkspaceChart>(name)->CurveCount(), 2u) << name;
  EXPECT_TRUE(Action("open_measured_action")->isEnabled());
  EXPECT_EQ(Action("open_measured_action")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));

  // Hidden and shown again through the menu, the window keeps its place.
  Window().move(QPoint(300, 150));
  Window().hide();
  Trigger("show_analysis_action");
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(Window().pos(), QPoint(300, 150));

  // Removing the current curve leaves the other, on the charts too.
  Window().findChild<QPushButton*>("remove_curve_button")->click();
  ASSERT_EQ(Window().Rows().size(), 1u);
  EXPECT_EQ(Window().Rows()[0][1], "cigs-303K.txt");
  EXPECT_EQ(Chart("inv_chart")->OverlayCount(), 1u);
}

TEST_F(AnalysisWindowTest, TypedValuesRefitAndARefusalPutsTheFieldBack) {
  SetFields("", "11.7", "", "2");
  OpenThroughMenu({Uniform()});

  Type("range_from_edit", "-1");
  EXPECT_EQ(Window().Rows()[0][4], QString::fromUtf8("-1 – 0.4"));
  EXPECT_EQ(Window().Rows()[0][5], "15");
  Type("range_to_edit", "0");
  EXPECT_EQ(Window().Rows()[0][5], "11");
  EXPECT_NEAR(Fit(0).nd_cm3 / kNdCm3, 1, 1e-9);

  Type("curve_temperature_edit", "300");
  EXPECT_NEAR(Fit(0).vbi_v, kVbi + kK * 300 / kQ, 1e-9);
  EXPECT_TRUE(Window().Results()[5].endsWith(QString::fromUtf8("T: 入力")));

  // Twice the permittivity halves N.
  Type("curve_permittivity_edit", "23.4");
  EXPECT_NEAR(Fit(0).nd_cm3 / kNdCm3, 0.5, 1e-9);

  struct Case {
    const char* edit;
    const char* text;
    std::string_view error;
  };
  const Case refusals[] = {
      {"curve_temperature_edit", "-1", analysis::texts::kBadTemperature},
      {"curve_area_edit", "abc", "'abc' は浮動小数点数ではありません"},
  };
  for (const Case& c : refusals) {
    SCOPED_TRACE(c.text);
    const AnalysisWindow::CurveFields before = Window().Fields();
    dialogs.journal.clear();
    Type(c.edit, c.text);
    ASSERT_EQ(dialogs.journal.size(), 1);
    EXPECT_TRUE(dialogs.journal[0].contains(
        QString::fromUtf8(c.error.data(), static_cast<qsizetype>(c.error.size()))))
        << dialogs.journal[0].toStdString();
    EXPECT_EQ(Window().Fields(), before);
    EXPECT_EQ(Window().Rows()[0][5], "11");
  }

  Window().findChild<QPushButton*>("auto_range_button")->click();
  EXPECT_EQ(Window().Rows()[0][5], "25");
  EXPECT_EQ(Window().Fields().from, "-2");
}

// The relative σ fields reach N's budget: 2 f N for S, f N for es, of the
// exact curve's N = 1e16; the label and the row's cell say the same.
TEST_F(AnalysisWindowTest, RelativeSigmaFieldsGiveNsSharesAndARefusalPutsTheFieldBack) {
  SetFields("", "11.7", "", "2");
  OpenThroughMenu({Uniform()});
  const auto shown = [](const QString& text) { return text.toDouble(); };

  Type("curve_permittivity_sigma_edit", "0.1");
  EXPECT_NEAR(shown(Window().Results()[7]), 0.1 * kNdCm3, 0.1 * kNdCm3 * 0.01);
  EXPECT_EQ(Window().Rows()[0][9], Window().Results()[7]);
  EXPECT_EQ(Window().Results()[6], QString::fromUtf8("なし"));
  Type("curve_area_sigma_edit", "0.05");
  EXPECT_NEAR(shown(Window().Results()[6]), 2 * 0.05 * kNdCm3, 0.1 * kNdCm3 * 0.01);
  EXPECT_EQ(Window().Fields().permittivity_sigma, "0.1");
  EXPECT_EQ(Window().Fields().area_sigma, "0.05");

  const AnalysisWindow::CurveFields before = Window().Fields();
  const QStringList results = Window().Results();
  dialogs.journal.clear();
  Type("curve_permittivity_sigma_edit", "2");
  ASSERT_EQ(dialogs.journal.size(), 1);
  const std::string_view error = analysis::texts::kBadEpsSigma;
  EXPECT_TRUE(dialogs.journal[0].contains(
      QString::fromUtf8(error.data(), static_cast<qsizetype>(error.size()))))
      << dialogs.journal[0].toStdString();
  EXPECT_EQ(Window().Fields(), before);
  EXPECT_EQ(Window().Results(), results);

  // Emptied, it is none again.
  QLineEdit* field = InWindow<QLineEdit>("curve_permittivity_sigma_edit");
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(Window().Results()[7], QString::fromUtf8("なし"));
  EXPECT_EQ(Window().Rows()[0][9], "");
}

// The uniform curve recorded with reverse bias positive: V in the file is
// the junction's -V, from -0.4 to 2 V; 1/C² rises with it.
std::string WriteReverseCurve(const std::string& path) {
  std::ofstream out(path);
  out << "Voltage\tCapacitance\n";
  for (int i = -4; i <= 20; ++i) {
    const double v = i / 10.0;
    const double c = kAreaMm2 * 1e-6 * std::sqrt(kQ * kE0 * kEs * kNdCm3 * 1e6 / (2 * (kVbi + v)));
    char line[64];
    std::snprintf(line, sizeof line, "%.1f\t%.17g\n", v, c);
    out << line;
  }
  return path;
}

TEST_F(AnalysisWindowTest, ChoicesReachTheAnalysisAndTheWindowSaysWhatWasUsed) {
  const std::string path = WriteReverseCurve(dir.File("reverse.txt"));
  SetFields("", "11.7", "", "2");
  OpenThroughMenu({QString::fromStdString(path)});
  Type("curve_temperature_edit", "300");
  const double kt_q = kK * 300 / kQ;
  auto* bias = InWindow<QComboBox>("bias_choice");
  auto* doping = InWindow<QComboBox>("doping_type_choice");
  auto* used = InWindow<QLabel>("bias_used_label");
  const auto choose = [](QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
  };

  // Automatic: the slope says reverse bias is positive, Vbi = -V0 + kT/q.
  EXPECT_EQ(bias->currentIndex(), 0);
  EXPECT_NEAR(Fit(0).intercept_v, -kVbi, 1e-9);
  EXPECT_NEAR(Fit(0).vbi_v, kVbi + kt_q, 1e-9);
  EXPECT_EQ(used->text(),
            QString::fromUtf8("逆方向が正 (reverse-positive) (1/C^2 の傾きの符号から判定)"));
  // Forward-positive chosen: the same intercept read as forward, V0 + kT/q.
  choose(bias, 1);
  EXPECT_NEAR(Fit(0).vbi_v, -kVbi + kt_q, 1e-9);
  EXPECT_EQ(used->text(), QString::fromUtf8("順方向が正 (forward-positive) (選択による)"));
  EXPECT_TRUE(Window().Results()[2].startsWith(QStringLiteral("-0.67")))
      << Window().Results()[2].toStdString();
  choose(bias, 0);
  EXPECT_NEAR(Fit(0).vbi_v, kVbi + kt_q, 1e-9);

  // The type names N; the value stays.
  auto* density_name = InWindow<QLabel>("density_name_label");
  EXPECT_EQ(density_name->text(), QString::fromUtf8("ドーピング密度 N [cm⁻³]"));
  choose(doping, 2);
  EXPECT_EQ(density_name->text(), QString::fromUtf8("アクセプター密度 N_A [cm⁻³]"));
  EXPECT_NEAR(Fit(0).nd_cm3 / kNdCm3, 1, 1e-9);

  // The N(W) window: odd and at least 3, else refused and put back.
  EXPECT_EQ(InWindow<QLineEdit>("profile_window_edit")->text(), "5");
  dialogs.journal.clear();
  Type("profile_window_edit", "4");
  ASSERT_EQ(dialogs.journal.filter("error").size(), 1) << dialogs.journal.join('\n').toStdString();
  EXPECT_EQ(InWindow<QLineEdit>("profile_window_edit")->text(), "5");
  Type("profile_window_edit", "7");
  EXPECT_EQ(Analysis().session().curve(0).inputs.profile_window, 7u);
  EXPECT_EQ(dialogs.journal.size(), 1);
}

// The form is taller than its pane: a wheel turned over a list the user has
// not clicked scrolls the pane and changes nothing; once clicked, the list
// takes it.
TEST_F(AnalysisWindowTest, WheelOverAnUnclickedListScrollsThePaneInstead) {
  SetFields("", "11.7", "", "2");
  OpenThroughMenu({Uniform()});
  Window().resize(900, 420);
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  const double vbi = Fit(0).vbi_v;
  const auto wheel_down = [](QWidget* over) {
    const QPointF at = QRectF(over->rect()).center();
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // As from the mouse: Qt hands only such a wheel on to the parents.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(over, &wheel);
  };
  for (const char* name : {"bias_choice", "doping_type_choice", "capacitance_model_choice"}) {
    SCOPED_TRACE(name);
    auto* list = InWindow<QComboBox>(name);
    QScrollBar* pane = nullptr;
    for (QWidget* up = list; up && !pane; up = up->parentWidget()) {
      if (auto* area = qobject_cast<QScrollArea*>(up)) pane = area->verticalScrollBar();
    }
    ASSERT_NE(pane, nullptr);
    ASSERT_GT(pane->maximum(), 0) << "the form fits its pane: nothing to scroll";
    pane->setValue(0);
    Window().findChild<QTableWidget*>("summary_table")->setFocus();
    for (int notch = 0; notch < 3; ++notch) wheel_down(list);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_GT(pane->value(), 0);
    EXPECT_DOUBLE_EQ(Fit(0).vbi_v, vbi);
    EXPECT_EQ(list->focusPolicy(), Qt::StrongFocus);
  }
  auto* bias = InWindow<QComboBox>("bias_choice");
  bias->setFocus();  // as a click leaves it
  wheel_down(bias);
  EXPECT_EQ(bias->currentIndex(), 1);
}

// The photodiode's Cp and G at 1 MHz: the model and Rs reach the analysis,
// the window says which C was fitted, and a refused Rs is put back.
TEST_F(AnalysisWindowTest, CapacitanceModelAndSeriesResistanceReachTheAnalysis) {
  SetFields("", "11.7", "", "2");
  OpenThroughMenu({QStringLiteral(TOMVELA_TEST_DATA "/measured/bpw34-1.csv")});
  auto* used = InWindow<QLabel>("capacitance_model_used_label");
  EXPECT_TRUE(used->text().startsWith(QString::fromUtf8("並列 (Cp, G), 周波数 1e+06 Hz")))
      << used->text().toStdString();
  const double parallel_nd = Fit(0).nd_cm3;

  auto* model = InWindow<QComboBox>("capacitance_model_choice");
  model->setCurrentIndex(2);
  emit model->activated(2);
  EXPECT_EQ(Analysis().session().curve(0).inputs.impedance.model,
            analysis::CapacitanceModel::kSeries);
  EXPECT_TRUE(used->text().startsWith(QString::fromUtf8("直列"))) << used->text().toStdString();
  EXPECT_NE(Fit(0).nd_cm3, parallel_nd);

  // Behind Rs the parallel C is the junction's: an Rs with the series model is refused.
  dialogs.journal.clear();
  Type("series_resistance_edit", "100");
  EXPECT_EQ(dialogs.journal.filter("error").size(), 1) << dialogs.journal.join('\n').toStdString();
  EXPECT_EQ(InWindow<QLineEdit>("series_resistance_edit")->text(), "");
  model->setCurrentIndex(1);
  emit model->activated(1);

  Type("series_resistance_edit", "100");
  EXPECT_EQ(Analysis().session().curve(0).inputs.impedance.rs_ohm, 100.0);
  EXPECT_TRUE(used->text().contains("100")) << used->text().toStdString();
  dialogs.journal.clear();
  Type("series_resistance_edit", "-5");
  EXPECT_EQ(dialogs.journal.filter("error").size(), 1) << dialogs.journal.join('\n').toStdString();
  EXPECT_EQ(InWindow<QLineEdit>("series_resistance_edit")->text(), "100");

  // More than the data allow gives the curve a negative conductance: refused,
  // naming the largest Rs, and put back; auto takes that largest.
  dialogs.journal.clear();
  Type("series_resistance_edit", "1e6");
  ASSERT_EQ(dialogs.journal.filter("error").size(), 1) << dialogs.journal.join('\n').toStdString();
  EXPECT_TRUE(dialogs.journal.filter("error")[0].contains(QString::fromUtf8("データが許す Rs は")))
      << dialogs.journal.join('\n').toStdString();
  EXPECT_EQ(InWindow<QLineEdit>("series_resistance_edit")->text(), "100");
  EXPECT_EQ(Analysis().session().curve(0).inputs.impedance.rs_ohm, 100.0);
  Type("series_resistance_edit", "auto");
  const auto& impedance = Analysis().session().curve(0).analysis->impedance;
  EXPECT_TRUE(impedance.rs_estimated);
  ASSERT_TRUE(impedance.rs_ohm.has_value());
  EXPECT_GT(*impedance.rs_ohm, 100);
  EXPECT_EQ(InWindow<QLineEdit>("series_resistance_edit")->text(), "auto");
  EXPECT_TRUE(used->text().contains(QString::fromUtf8("データが許す最大"))) << used->text().toStdString();
}

TEST_F(AnalysisWindowTest, DraggingAcrossTheInverseChartSetsTheRange) {
  SetFields("1E16", "11.7", "0.7", "2");
  Click("start_button");  // an ideal curve under the measured one
  OpenThroughMenu({Uniform()});
  CharacteristicChart* chart = Chart("inv_chart");
  chart->Refresh();
  QCPAxis* bottom = chart->axisRect()->axis(QCPAxis::atBottom);
  const int y = chart->PlotRect().center().y();
  // The mouse's voltages are long (-1.5318...); each end moves to the
  // nearest measured voltage.
  const QPoint from(static_cast<int>(std::lround(bottom->coordToPixel(-1.53))), y);
  const QPoint to(static_cast<int>(std::lround(bottom->coordToPixel(-0.47))), y);
  // The automatic range is shaded before the drag.
  ASSERT_TRUE(chart->FitSpan().has_value());
  EXPECT_DOUBLE_EQ(chart->FitSpan()->lower, -2);
  EXPECT_DOUBLE_EQ(chart->FitSpan()->upper, 0.4);

  QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(chart, (from + to) / 2);
  QTest::mouseMove(chart, to);
  QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, to);

  EXPECT_EQ(Window().Rows()[0][4], QString::fromUtf8("-1.5 – -0.5"));
  EXPECT_EQ(Window().Rows()[0][5], "11");
  EXPECT_FALSE(chart->IsZoomed());
  EXPECT_NEAR(Fit(0).vbi_v, kVbi, 1e-9);
  // The fields hold the measured voltages, shown from their sign on.
  EXPECT_EQ(Window().Fields().from, "-1.5");
  EXPECT_EQ(Window().Fields().to, "-0.5");
  EXPECT_EQ(InWindow<QLineEdit>("range_from_edit")->cursorPosition(), 0);
  ASSERT_TRUE(chart->FitSpan().has_value());
  EXPECT_DOUBLE_EQ(chart->FitSpan()->lower, -1.5);
  EXPECT_DOUBLE_EQ(chart->FitSpan()->upper, -0.5);

  // With no curve listed the drag zooms again.
  Window().findChild<QPushButton*>("remove_curve_button")->click();
  EXPECT_FALSE(chart->FitSpan().has_value());
  QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, from - QPoint(0, 30));
  QTest::mouseMove(chart, to + QPoint(0, 30));
  QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, to + QPoint(0, 30));
  EXPECT_TRUE(chart->IsZoomed());
}

// A chart's CSV, series by series: (V, value) rows under each series name.
std::map<std::string, std::vector<std::pair<double, double>>> CsvSeries(const std::string& csv,
                                                                        std::string* header) {
  std::istringstream lines(csv);
  std::getline(lines, *header);
  std::map<std::string, std::vector<std::pair<double, double>>> series;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t first = line.find(','), second = line.find(',', first + 1);
    series[line.substr(second + 1)].emplace_back(std::stod(line.substr(0, first)),
                                                 std::stod(line.substr(first + 1)));
  }
  return series;
}

// C of the uniform curve in μF, as the file holds it.
double UniformMicrofarads(double v) {
  return kAreaMm2 * 1e-6 * std::sqrt(kQ * kE0 * kEs * kNdCm3 * 1e6 / (2 * (kVbi - v))) * 1e6;
}

TEST_F(AnalysisWindowTest, ApplyToModelThenStartDrawsTheFitWithoutABox) {
  SetFields("", "11.7", "", "2");
  OpenThroughMenu({Uniform()});
  Type("curve_temperature_edit", "300");
  const std::size_t cv_points = static_cast<std::size_t>(Chart("cv_chart")->PointCount());

  Window().findChild<QPushButton*>("apply_to_model_button")->click();

  // Vd is where the fitted line meets 1/C² = 0, the intercept V0 = Vbi - kT/q,
  // not Vbi itself; the sweep covers the file's voltages, -2 to 0.4 V.
  const QStringList fields = Fields();
  EXPECT_NEAR(fields[0].toDouble() / kNdCm3, 1, 1e-9);
  EXPECT_EQ(fields[1], "11.7");
  EXPECT_NEAR(fields[2].toDouble(), kVbi, 1e-9);
  EXPECT_NEAR(Fit(0).vbi_v - fields[2].toDouble(), kK * 300 / kQ, 1e-9);
  EXPECT_EQ(fields[3], "2");
  EXPECT_EQ(Settings().Texts(), (SweepTexts{"-2", "0.45", "0.1"}));
  EXPECT_EQ(static_cast<std::size_t>(Chart("cv_chart")->PointCount()), cv_points);  // no run

  Click("start_button");

  EXPECT_EQ(dialogs.journal, QStringList{"open "}) << dialogs.journal.join('\n').toStdString();
  const std::vector<LogPoint>& model = CvLog().points();
  ASSERT_EQ(model.size(), 25u);
  const analysis::LineFit& line = Fit(0).line;  // of 1/c² [m⁴/F²] against V
  for (const LogPoint& p : model) {
    const double fitted_c = kAreaMm2 * 1e-6 / std::sqrt(line.slope * p.voltage + line.intercept);
    EXPECT_NEAR(p.value / fitted_c, 1, 1e-9) << p.voltage;
    EXPECT_NEAR(p.value * 1e6 / UniformMicrofarads(p.voltage), 1, 1e-9) << p.voltage;
  }

  // Clear empties the run; the measured curve is the analysis window's, and
  // stays on both charts while that window lists it.
  Click("clear_button");
  EXPECT_TRUE(CvLog().points().empty());
  EXPECT_EQ(Chart("cv_chart")->PointCount(), 0);
  for (const char* chart : {"cv_chart", "inv_chart"}) EXPECT_EQ(Chart(chart)->OverlayCount(), 1u);
  EXPECT_EQ(Window().Rows().size(), 1u);
}

// The calculator's V is the forward bias: a file with reverse bias positive
// is drawn there mirrored, on the junction's own C(V), so that the model made
// of its fit runs through its points; the analysis window keeps the file's V.
TEST_F(AnalysisWindowTest, ReversePositiveFileLiesOnTheModelOnTheCalculatorsCharts) {
  SetFields("", "11.7", "", "2");
  OpenThroughMenu({QString::fromStdString(WriteReverseCurve(dir.File("reverse.txt")))});
  Type("curve_temperature_edit", "300");
  Window().findChild<QPushButton*>("apply_to_model_button")->click();
  Click("start_button");

  dialogs.answers = {FileAnswer{QString::fromStdString(dir.File("cv.csv"))}};
  Trigger("save_cv_picture_action");
  std::string header;
  auto series = CsvSeries(tomvela::testing::ReadFile(dir.File("cv.csv")), &header);
  const auto& measured = series["reverse.txt sweep 1"];
  ASSERT_EQ(measured.size(), 25u);
  for (const auto& [v, c] : measured) EXPECT_NEAR(c, UniformMicrofarads(v), 1e-12 * c) << v;
  const std::vector<LogPoint>& model = CvLog().points();
  ASSERT_GE(model.size(), 20u);
  for (const LogPoint& p : model) {
    EXPECT_NEAR(p.value * 1e6 / UniformMicrofarads(p.voltage), 1, 1e-9) << p.voltage;
  }
  // The fitted range: the file's on the window's chart, mirrored on the
  // calculator's.
  const double from = Window().Fields().from.toDouble(), to = Window().Fields().to.toDouble();
  ASSERT_TRUE(Chart("inv_chart")->FitSpan().has_value());
  EXPECT_DOUBLE_EQ(Chart("inv_chart")->FitSpan()->lower, -to);
  EXPECT_DOUBLE_EQ(Chart("inv_chart")->FitSpan()->upper, -from);
  const std::optional<QCPRange> own =
      Window().charts().Chart(WorkspacePlot::kInverseSquare).Span();
  ASSERT_TRUE(own.has_value());
  EXPECT_DOUBLE_EQ(own->lower, from);
}

TEST_F(AnalysisWindowTest, ChartCsvHoldsEverySeriesTheChartDrawsByName) {
  SetFields("", "11.7", "", "2");
  OpenThroughMenu({Uniform()});
  const auto save_cv_csv = [this](const char* name) {
    dialogs.answers = {FileAnswer{QString::fromStdString(dir.File(name))}};
    Trigger("save_cv_picture_action");
    return tomvela::testing::ReadFile(dir.File(name));
  };

  std::string header;
  auto series = CsvSeries(save_cv_csv("measured.csv"), &header);
  EXPECT_EQ(header, "V [V],C [uF],series");
  ASSERT_EQ(series.size(), 2u);  // the measured points and their fitted curve, no model yet
  const std::vector<std::pair<double, double>> measured = series["uniform.txt sweep 1"];
  ASSERT_EQ(measured.size(), 25u);
  for (const auto& [v, c] : measured) EXPECT_NEAR(c, UniformMicrofarads(v), 1e-12 * c) << v;
  const auto& fitted = series["uniform.txt sweep 1 fit"];
  ASSERT_GE(fitted.size(), 2u);
  for (const auto& [v, c] : fitted) {
    if (v <= 0.4) {
      EXPECT_NEAR(c, UniformMicrofarads(v), 1e-6 * c) << v;
    }
  }

  // After Apply to model and Start the model comes first, then the rest as before.
  Window().findChild<QPushButton*>("apply_to_model_button")->click();
  Click("start_button");
  const std::string csv = save_cv_csv("all.csv");
  series = CsvSeries(csv, &header);
  EXPECT_EQ(series.size(), 3u);
  EXPECT_EQ(series["model"].size(), CvLog().points().size());
  EXPECT_EQ(series["uniform.txt sweep 1"], measured);
  EXPECT_EQ(csv.substr(header.size() + 1, 3), "-2,");
  EXPECT_TRUE(dialogs.journal.filter("error").isEmpty());
}

TEST_F(AnalysisWindowTest, ABadFileShowsOneBoxNamingItAndKeepsTheCurvesListed) {
  SetFields("", "11.7", "", "2");
  OpenThroughMenu({Uniform()});
  const std::string bad = dir.File("not-cv.txt");
  std::ofstream(bad) << "no numbers here\n";
  dialogs.journal.clear();

  OpenThroughMenu({QString::fromStdString(bad)});

  const QStringList errors = dialogs.journal.filter(QStringLiteral("error "));
  ASSERT_EQ(errors.size(), 1) << dialogs.journal.join('\n').toStdString();
  EXPECT_TRUE(errors[0].contains(QStringLiteral("not-cv.txt")));
  ASSERT_EQ(Window().Rows().size(), 1u);
  EXPECT_EQ(Window().Rows()[0][1], "uniform.txt");
  EXPECT_EQ(Chart("inv_chart")->OverlayCount(), 1u);
}

TEST_F(AnalysisWindowTest, CtrlCAndTheCopyButtonPutTheSummaryOnTheClipboard) {
  SetFields("", "11.7", "", "2");
  OpenThroughMenu({Uniform(), Cigs()});
  const QString header = QStringLiteral(
      "file\tsweep\ttemperature_K\tfrequency_Hz\tfrom_V\tto_V\tpoints\tnd_cm3\tnd_sigma_cm3\t"
      "nd_sigma_area_cm3\tnd_sigma_eps_cm3\tw_from_um\tw_to_um\tnd_profile_min_cm3\t"
      "nd_profile_max_cm3\tintercept_V\tintercept_sigma_V\tvbi_V\tvbi_sigma_V\tr2\t"
      "doping_type\tbias_convention\twarnings");
  const std::pair<const char*, std::function<void()>> copies[] = {
      {"Ctrl+C",
       [this] {
         Window().activateWindow();
         InWindow<QTableWidget>("summary_table")->setFocus();
         QTest::keyClick(InWindow<QTableWidget>("summary_table"), Qt::Key_C, Qt::ControlModifier);
       }},
      {"button", [this] { Window().findChild<QPushButton*>("copy_summary_button")->click(); }},
  };
  for (const auto& [name, copy] : copies) {
    SCOPED_TRACE(name);
    QGuiApplication::clipboard()->clear();
    copy();
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], header);
    EXPECT_TRUE(lines[1].contains(QStringLiteral("uniform.txt\t1\t"))) << lines[1].toStdString();
  }
}

TEST(AnalyzeCommandLineTest, ReadsTheFilesAndTheirOptions) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> files;
    std::optional<double> eps, area, temperature;
    std::string error;  // empty: kRun
  };
  const Case cases[] = {
      {{"--analyze", "a.txt", "b.csv"}, {"a.txt", "b.csv"}, {}, {}, {}, ""},
      {{"--analyze"}, {}, {}, {}, {}, ""},
      {{"--lang", "en", "--analyze", "a.txt", "--eps", "GaAs", "--area=0.5", "--temperature", "77"},
       {"a.txt"},
       12.9,
       0.5,
       77,
       ""},
      {{"--analyze", "a.txt", "--eps=11.7", "-style", "fusion"}, {"a.txt"}, 11.7, {}, {}, ""},
      {{"--analyze", "a.txt", "--eps", "xyz"},
       {},
       {},
       {},
       {},
       "--eps には正の数か材料名を指定して下さい: xyz"},
      {{"--analyze", "a.txt", "--area=-1"},
       {},
       {},
       {},
       {},
       "--area には正の数を指定して下さい: -1"},
      {{"--analyze", "a.txt", "--temperature"}, {}, {}, {}, {}, "--temperature には値が必要です"},
      {{"--eps", "10"}, {}, {}, {}, {}, "--eps は --analyze とともに指定して下さい"},
      {{"a.txt"}, {}, {}, {}, {}, "不明なオプションです: a.txt"},
      {{"--analyze", "a.txt", "--area-sigma", "1"},
       {},
       {},
       {},
       {},
       "--area-sigma には 0 以上 1 未満の数を指定して下さい: 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
    const GuiCommandLine parsed = ParseGuiCommandLine(c.arguments);
    EXPECT_EQ(parsed.error, c.error);
    if (!c.error.empty()) {
      EXPECT_EQ(parsed.action, GuiCommandLine::Action::kUsageError);
      continue;
    }
    EXPECT_EQ(parsed.action, GuiCommandLine::Action::kRun);
    EXPECT_EQ(parsed.analyze_files, c.files);
    EXPECT_EQ(parsed.analyze_options.permittivity, c.eps);
    EXPECT_EQ(parsed.analyze_options.area_mm2, c.area);
    EXPECT_EQ(parsed.analyze_options.temperature_k, c.temperature);
  }
  EXPECT_EQ(
      ParseGuiCommandLine({"--analyze", "a.txt", "--area-sigma=0.05"}).analyze_options.area_sigma,
      0.05);
  EXPECT_EQ(ParseGuiCommandLine({"--analyze", "a.txt", "--frequency", "1E6"})
                .analyze_options.frequency_hz,
            1e6);
  EXPECT_EQ(ParseGuiCommandLine({"--analyze", "a.txt", "--frequency=0"}).error,
            "--frequency には正の数を指定して下さい: 0");
}

TEST(ShownNumberTest, ResultsAreRoundedWithTheFieldsSeparatorKeepingTheirZeros) {
  struct Case {
    double value;
    int digits;
    char separator;
    const char* expected;
  };
  const Case cases[] = {
      {2.64712e16, 4, '.', "2.647E16"},
      {2.7e13, 2, '.', "2.7E13"},
      {2.7e-16, 2, '.', "2.7E-16"},
      {0.51834, 4, ',', "0,5183"},
      {-0.05, 4, '.', "-0.05000"},
      {303, 4, '.', "303.0"},
      {1e16, 4, '.', "1.000E16"},
      {0.999871, 6, '.', "0.999871"},
      {0.470037, 4, ',', "0,4700"},
      {0.9997, 6, '.', "0.999700"},
      {25, 2, '.', "25"},
      {1234, 4, '.', "1234"},
      {1e13, 1, '.', "1E13"},
      {0, 4, '.', "0.000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Rounded(c.value, c.digits, {c.separator}), c.expected) << c.value;
  }
}

TEST(ShownNumberTest, ValueToFourDigitsAndSigmaToTwo) {
  struct Case {
    double value, sigma;
    const char* expected;
  };
  const Case cases[] = {
      {0.470037, 0.00129, "0.4700 ± 0.0013"},
      {0.4439, 0.0013, "0.4439 ± 0.0013"},
      {2e16, 3.1e13, "2.000E16 ± 3.1E13"},
      {3.86501, 0.015, "3.865 ± 0.015"},
      {1.5, 0.1, "1.500 ± 0.10"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithSigma(c.value, c.sigma, {'.'}), c.expected) << c.value;
  }
}

TEST(AnalyzeCommandLineTest, HelpNamesTheOptionsInBothLanguages) {
  const std::pair<const char*, const char*> languages[] = {{"ja", "  --analyze ファイル...\n"},
                                                           {"en", "  --analyze FILE...\n"}};
  for (const auto& [language, line] : languages) {
    const char* argv[] = {"tomvela", "--help", "--lang", language};
    std::ostringstream out, err;
    EXPECT_EQ(AnswerCommandLine(4, argv, out, err), 0);
    for (const char* option : {line, "  --eps ", "  --area ", "  --temperature "}) {
      EXPECT_NE(out.str().find(option), std::string::npos) << language << option;
    }
  }
  SetLanguage(Language::kJapanese);
}

TEST(WindowPlace, WithinScreen) {
  struct Case {
    QRect available;
    QRect expected;
  };
  const QRect designed(819, 186, 900, 640);
  const Case cases[] = {
      {{0, 0, 1920, 1080}, designed},                  // fits beside the main window
      {{0, 0, 1280, 1024}, {380, 186, 900, 640}},      // moved left onto the screen
      {{0, 0, 800, 600}, {0, 0, 800, 600}},            // shrunk to the screen
      {{1920, 0, 1280, 1024}, {1920, 186, 900, 640}},  // a second screen to the right
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithinScreen(designed, c.available), c.expected) << c.available.x();
  }
}

}  // namespace
}  // namespace tomvela::app
