// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window as a lab uses it: the points drawn before any εs,
// several rows given one setting, undo over settings, drags and removals,
// Delete, and a file's own area never replaced by the main window's. The
// curves are the closed form of a uniformly doped junction written here.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "../app_fixture.h"
#include "../qt_application.h"
#include "app/analysis/analysis_controller.h"
#include "app/analysis/analysis_window.h"
#include "app/interface_language.h"
#include "chart/workspace/workspace_chart.h"
#include "core/analysis/analysis.h"


namespace tomvela::app {
namespace {

using tomvela::testing::FileAnswer;

constexpr double kQ = 1.602e-19;   // C
constexpr double kE0 = 8.854e-12;  // F/m
constexpr double kEs = 11.7;
constexpr double kNdCm3 = 1e16;
constexpr double kVbi = 0.7;         // V
constexpr double kAreaMm2 = 2.0;     // of the junction the points are of
constexpr int kPoints = 25;          // -2 V to 0.4 V in steps of 0.1 V

// C of the abrupt junction at v [F]: A sqrt(q e0 es N / (2 (Vbi - V))).
double JunctionC(double v) {
  return kAreaMm2 * 1e-6 * std::sqrt(kQ * kE0 * kEs * kNdCm3 * 1e6 / (2 * (kVbi - v)));
}

// The curve in F with header above it (nothing else: no es, T or area).
QString WriteCurve(const std::string& path, const std::string& header = {}) {
  std::ofstream out(path);
  out << header << "Voltage\tCapacitance\n";
  for (int i = -20; i <= 4; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "%.1f\t%.17g\n", i / 10.0, JunctionC(i / 10.0));
    out << line;
  }
  return QString::fromStdString(path);
}

class AnalysisLabTest : public tomvela::testing::AppFixture {
 protected:
  AnalysisController& Analysis() { return App().analysis(); }
  AnalysisWindow& Window() { return Analysis().window(); }
  const analysis::SessionCurve& Curve(std::size_t i) { return Analysis().session().curve(i); }
  template <typename T>
  T* InWindow(const char* name) {
    T* found = Window().findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void Open(const QStringList& paths) {
    dialogs.answers.push_back(FileAnswer{.path = paths.first(), .paths = paths});
    Trigger("open_measured_action");
    QTRY_VERIFY_WITH_TIMEOUT(!Analysis().loading(), 10000);
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }
  void Type(const char* edit, const QString& text) {
    QLineEdit* field = InWindow<QLineEdit>(edit);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }
  QTableWidget* Table() { return InWindow<QTableWidget>("summary_table"); }
  // A key as the user presses it with the table focused.
  void PressOnTable(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Table()->setFocus();
    QTest::keyClick(Table(), key, modifiers);
  }
  QString Status(std::size_t row) { return Window().Rows().at(row).last(); }
  QString Missing() { return InWindow<QLabel>("missing_inputs_label")->text(); }
  QString File(const char* name, const std::string& header = {}) {
    return WriteCurve(dir.File(name), header);
  }
};

// No εs or S anywhere: the points are drawn as read, in µF and µF⁻², and
// the row and the form ask for what N needs, one value at a time.
TEST_F(AnalysisLabTest, AFileWithNoEpsDrawsItsPointsAndSaysWhatIsMissing) {
  SetFields("", "", "", "");
  Open({File("bare.txt")});

  ASSERT_EQ(Window().Rows().size(), 1u);
  EXPECT_FALSE(Curve(0).analysis.has_value());
  const auto cv = InWindow<WorkspaceChart>("cv_workspace_chart")->Drawn();
  const auto inv = InWindow<WorkspaceChart>("inv_workspace_chart")->Drawn();
  ASSERT_FALSE(cv.empty());
  ASSERT_FALSE(inv.empty());
  ASSERT_EQ(cv[0].points.size(), static_cast<std::size_t>(kPoints));
  ASSERT_EQ(inv[0].points.size(), static_cast<std::size_t>(kPoints));
  for (std::size_t i = 0; i < cv[0].points.size(); i += 8) {
    const double v = cv[0].points[i][0];
    SCOPED_TRACE(v);
    EXPECT_NEAR(cv[0].points[i][1] / (JunctionC(v) * 1e6), 1, 1e-9);
    const double c_uf = JunctionC(v) * 1e6;
    EXPECT_NEAR(inv[0].points[i][1] * c_uf * c_uf, 1, 1e-9);
  }
  EXPECT_EQ(Status(0), QString::fromUtf8("N には εs と S が必要です"));
  EXPECT_EQ(Missing(), QString::fromUtf8("N には εs と S が必要です"));
  EXPECT_EQ(Window().Results()[0], "");

  Type("curve_permittivity_edit", "11.7");
  EXPECT_EQ(Missing(), QString::fromUtf8("N には S が必要です"));
  dialogs.journal.clear();
  Type("curve_area_edit", "2");
  EXPECT_TRUE(dialogs.journal.isEmpty()) << dialogs.journal.join("\n").toStdString();
  ASSERT_TRUE(Curve(0).analysis.has_value());
  EXPECT_NEAR(Curve(0).analysis->fit.nd_cm3 / kNdCm3, 1, 1e-9);
  EXPECT_EQ(Missing(), "");
  EXPECT_FALSE(InWindow<QLabel>("missing_inputs_label")->isVisibleTo(&Window()));
}

// Three rows selected take one εs typed, and a material's; one undo puts
// all three back.
TEST_F(AnalysisLabTest, ThreeRowsSelectedTakeOneEps) {
  SetFields("", "", "", "2");
  Open({File("a.txt"), File("b.txt"), File("c.txt")});
  ASSERT_EQ(Window().Rows().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Status(i), QString::fromUtf8("メインウィンドウの値: S; N には εs が必要です"));
  }

  PressOnTable(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Window().SelectedRows(), (std::vector<std::size_t>{0, 1, 2}));
  Type("curve_permittivity_edit", "11.7");
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(Curve(i).analysis.has_value());
    EXPECT_NEAR(Curve(i).analysis->fit.nd_cm3 / kNdCm3, 1, 1e-9);
    EXPECT_EQ(Curve(i).sources.permittivity, analysis::ValueSource::kTyped);
  }
  EXPECT_EQ(Window().SelectedRows(), (std::vector<std::size_t>{0, 1, 2})) << "kept after";

  // GaAs's εs (12.9) for the first and the last: N scales as 1/εs.
  Window().SelectRows({0, 2});
  auto* material = InWindow<QComboBox>("material_choice");
  const int gaas = material->findData(QStringLiteral("GaAs"));
  ASSERT_GT(gaas, 0);
  material->activated(gaas);
  EXPECT_DOUBLE_EQ(Curve(0).inputs.permittivity.value(), 12.9);
  EXPECT_DOUBLE_EQ(Curve(1).inputs.permittivity.value(), 11.7);
  EXPECT_NEAR(Curve(2).analysis->fit.nd_cm3 / kNdCm3, kEs / 12.9, 1e-9);

  InWindow<QAction>("analysis_undo_action")->trigger();
  EXPECT_DOUBLE_EQ(Curve(0).inputs.permittivity.value(), 11.7);
  EXPECT_DOUBLE_EQ(Curve(2).inputs.permittivity.value(), 11.7);
  InWindow<QAction>("analysis_undo_action")->trigger();
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(Curve(i).inputs.permittivity.has_value()) << i;
    EXPECT_EQ(Status(i), QString::fromUtf8("メインウィンドウの値: S; N には εs が必要です"));
  }
  InWindow<QAction>("analysis_redo_action")->trigger();
  EXPECT_NEAR(Curve(1).analysis.value().fit.nd_cm3 / kNdCm3, 1, 1e-9);
}

// A range dragged and curves deleted with the Delete key come back with
// Ctrl+Z, in their places, and go again with Ctrl+Shift+Z.
TEST_F(AnalysisLabTest, UndoRestoresADraggedRangeAndRemovedCurves) {
  SetFields("", "11.7", "", "2");
  Open({File("first.txt"), File("second.txt"), File("third.txt")});
  CharacteristicChart* chart = Chart("inv_chart");
  chart->Refresh();
  QCPAxis* bottom = chart->axisRect()->axis(QCPAxis::atBottom);
  const int y = chart->PlotRect().center().y();
  const QPoint from(static_cast<int>(std::lround(bottom->coordToPixel(-1.53))), y);
  const QPoint to(static_cast<int>(std::lround(bottom->coordToPixel(-0.47))), y);
  QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(chart, to);
  QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, to);
  ASSERT_EQ(Window().Rows()[0][4], QString::fromUtf8("-1.5 – -0.5"));

  PressOnTable(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Window().Rows()[0][4], QString::fromUtf8("-2 – 0.4 (自動)"));
  PressOnTable(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Window().Rows()[0][4], QString::fromUtf8("-1.5 – -0.5"));

  Window().SelectRows({0, 2});
  PressOnTable(Qt::Key_Delete);
  ASSERT_EQ(Window().Rows().size(), 1u);
  EXPECT_EQ(Window().Rows()[0][1], "second.txt");
  EXPECT_EQ(InWindow<WorkspaceChart>("inv_workspace_chart")->CurveCount(), 1u);
  EXPECT_EQ(chart->OverlayCount(), 1u);

  PressOnTable(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(Window().Rows().size(), 3u);
  EXPECT_EQ(Window().Rows()[0][1], "first.txt");
  EXPECT_EQ(Window().Rows()[2][1], "third.txt");
  EXPECT_EQ(Window().Rows()[0][4], QString::fromUtf8("-1.5 – -0.5")) << "the range it had";
  EXPECT_EQ(InWindow<WorkspaceChart>("inv_workspace_chart")->CurveCount(), 3u);
  EXPECT_EQ(chart->OverlayCount(), 3u);
  PressOnTable(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Window().Rows()[0][4], QString::fromUtf8("-2 – 0.4 (自動)"));
}

// The main window's S is a fallback for a file that says nothing of its
// area: a header naming one, even one the reader cannot use, keeps it out.
TEST_F(AnalysisLabTest, AFileStatingItsOwnAreaNeverTakesTheMainWindows) {
  struct Case {
    const char* file;
    std::string header;
    std::optional<double> area_mm2;
    analysis::ValueSource source;
    const char* status;
  };
  const Case cases[] = {
      {"no-area.txt", "", 57, analysis::ValueSource::kMainWindow, "メインウィンドウの値: εs, S"},
      {"own-area.txt", "Area = 2 mm2\n", 2, analysis::ValueSource::kFile,
       "メインウィンドウの値: εs"},
      {"unitless-area.txt", "Area: 0.02\n", std::nullopt, analysis::ValueSource::kNone,
       "メインウィンドウの値: εs; N には S が必要です"},
  };
  SetFields("", "11.7", "", "57");
  QStringList paths;
  for (const Case& c : cases) paths.append(File(c.file, c.header));
  Open(paths);
  ASSERT_EQ(Window().Rows().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].file);
    EXPECT_EQ(Curve(i).inputs.area_mm2, cases[i].area_mm2);
    EXPECT_EQ(Curve(i).sources.area, cases[i].source);
    EXPECT_TRUE(Status(i).startsWith(QString::fromUtf8(cases[i].status))) << Status(i).toStdString();
  }
  // The file's own 2 mm² gives the junction's N back.
  EXPECT_NEAR(Curve(1).analysis.value().fit.nd_cm3 / kNdCm3, 1, 1e-9);
}

// Beside the main window on a 1280x1024 screen the window is 740 wide: in
// either language it fits there, the form within its pane's width (its
// texts wrap), the table shows six rows, and the panes' sizes the user set
// come back in the next window.
TEST_F(AnalysisLabTest, TheFormFitsAndThePanesKeepTheirSizes) {
  SetFields("", "11.7", "", "2");
  Open({File("one.txt")});
  for (Language language : {Language::kJapanese, Language::kEnglish}) {
    SCOPED_TRACE(static_cast<int>(language));
    InterfaceLanguage texts(language);
    AnalysisWindow window(Analysis(), Analysis().session(), field_format_);
    window.resize(740, 838);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_LE(window.minimumSizeHint().width(), 740);
    auto* pane = window.findChild<QScrollArea*>("curve_form_pane");
    QWidget* form = pane->widget();
    EXPECT_GE(form->width(), form->minimumSizeHint().width());
    EXPECT_LE(form->width(), pane->viewport()->width());
    auto* table = window.findChild<QTableWidget*>("summary_table");
    EXPECT_GE(table->viewport()->height(), 6 * table->verticalHeader()->defaultSectionSize());
  }

  // The table made narrower, the form wider: the next window divides its
  // room between them in the same proportions.
  auto* splitter = InWindow<QSplitter>("table_form_splitter");
  const QList<int> sizes = splitter->sizes();
  ASSERT_EQ(sizes.size(), 2);
  const QList<int> moved{sizes[0] - 40, sizes[1] + 40};
  splitter->setSizes(moved);
  ASSERT_EQ(splitter->sizes(), moved);
  emit splitter->splitterMoved(moved[0], 1);
  AnalysisWindow again(Analysis(), Analysis().session(), field_format_);
  again.show();
  QCoreApplication::processEvents();
  const QList<int> restored = again.findChild<QSplitter*>("table_form_splitter")->sizes();
  ASSERT_EQ(restored.size(), 2);
  const auto share = [](const QList<int>& s) { return double(s[0]) / (s[0] + s[1]); };
  EXPECT_NEAR(share(restored), share(moved), 0.01);
  EXPECT_LT(share(restored), share(sizes) - 0.02) << "not the default";
}

}  // namespace
}  // namespace tomvela::app
