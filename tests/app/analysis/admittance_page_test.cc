// SPDX-License-Identifier: GPL-3.0-or-later
// The C-f page of the analysis window as a user meets it: the shared C-f
// files of one cell open into their own page, whose table gives the
// inflection frequency of each temperature and whose check boxes take a
// temperature off the Arrhenius line at once; C-V curves opened beside them
// get above_inflection where their test frequency lies above it.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "app/analysis/admittance_page.h"
#include "app/analysis/admittance_workspace.h"
#include "app/analysis/analysis_controller.h"
#include "app/analysis/analysis_window.h"
#include "app/analysis/shown_number.h"
#include "../app_fixture.h"
#include "core/admittance/admittance.h"
#include "../qt_application.h"

namespace tomvela::app {
namespace {

using tomvela::testing::FileAnswer;

constexpr double kBoltzmannEv = 8.617333262e-5;

QString Measured(const std::string& name) {
  return QString::fromStdString(std::string(TOMVELA_TEST_DATA "/measured/") + name);
}

QStringList CfFiles() {
  QStringList paths;
  for (int kelvin : {123, 143, 163, 183, 213, 243, 273, 303}) {
    paths.append(Measured("cigs-cf-" + std::to_string(kelvin) + "K.txt"));
  }
  return paths;
}

// The shared files analysed by the core directly, Rs removed automatically:
// what the page must show.
analysis::Admittance CoreAnalysis() {
  std::vector<analysis::SpectrumInput> spectra;
  for (const QString& path : CfFiles()) {
    for (auto& s : analysis::ReadSpectra(path.toStdString(), {})) spectra.push_back(std::move(s));
  }
  analysis::AdmittanceSettings settings;
  settings.rs.automatic = true;
  return analysis::AnalyzeAdmittance(spectra, settings);
}

struct Line {
  double slope, intercept;
};

// Ordinary least squares of y on x.
Line LeastSquares(const std::vector<double>& x, const std::vector<double>& y) {
  const double n = static_cast<double>(x.size());
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sx += x[i];
    sy += y[i];
    sxx += x[i] * x[i];
    sxy += x[i] * y[i];
  }
  const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  return {slope, (sy - slope * sx) / n};
}

class AdmittancePageTest : public tomvela::testing::AppFixture {
 protected:
  AnalysisController& Analysis() { return App().analysis(); }
  void OpenThroughMenu(const QStringList& paths) {
    dialogs.answers.push_back(FileAnswer{.path = paths.first(), .paths = paths});
    Trigger("open_measured_action");
    QTRY_VERIFY_WITH_TIMEOUT(!Analysis().loading(), 10000);
  }
  AdmittancePage& Page() {
    EXPECT_NE(Analysis().admittance(), nullptr);
    return Analysis().admittance()->page();
  }
  QTabWidget* Pages() {
    return Analysis().window().findChild<QTabWidget*>(QStringLiteral("workspace_pages"));
  }
};

TEST_F(AdmittancePageTest, CfFilesOpenIntoTheirPageWithTheCoresInflections) {
  ASSERT_NE(Pages(), nullptr);
  EXPECT_EQ(Pages()->count(), 1) << "no C-f page before a C-f file";
  OpenThroughMenu(CfFiles());

  // No C-V row (nor an error) for a C-f file: its own page, brought forward.
  EXPECT_EQ(Analysis().session().size(), 0u);
  EXPECT_TRUE(dialogs.journal.filter(QStringLiteral("error")).isEmpty()) << dialogs.journal.join('\n').toStdString();
  ASSERT_EQ(Pages()->count(), 2);
  EXPECT_EQ(Pages()->currentWidget(), &Page());

  const analysis::Admittance core = CoreAnalysis();
  const std::vector<QStringList> rows = Page().Rows();
  ASSERT_EQ(rows.size(), core.temperatures.size());
  ASSERT_EQ(rows.size(), 8u);
  const NumberFormat f{'.'};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const analysis::TemperatureSpectrum& t = core.temperatures[i];
    SCOPED_TRACE(rows[i].join(QStringLiteral(" | ")).toStdString());
    EXPECT_TRUE(QString::fromStdString(t.file).endsWith(QStringLiteral("/") + rows[i][1]));
    EXPECT_EQ(rows[i][2], QString::fromStdString(Rounded(t.temperature_k, 4, f)));
    if (t.usable) {
      EXPECT_EQ(rows[i][4], QString::fromStdString(WithSigma(*t.step.f0_hz, *t.step.f0_sigma_hz, f)));
    } else {
      EXPECT_EQ(rows[i][6], QString::fromUtf8(t.reason.data(), static_cast<qsizetype>(t.reason.size())));
    }
  }
  // The three cold temperatures carry the step (near 18 kHz, 66 kHz, 0.2 MHz).
  const double expected_f0[] = {18e3, 66e3, 0.2e6};
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(core.temperatures[i].usable);
    EXPECT_NEAR(std::log(*core.temperatures[i].step.f0_hz / expected_f0[i]), 0, 0.25);
  }
  for (std::size_t i = 3; i < rows.size(); ++i) EXPECT_FALSE(core.temperatures[i].usable);
  EXPECT_TRUE(Page().Warnings().filter(QStringLiteral("temperature_left_out: ")).size() >= 5);
  EXPECT_EQ(Page().Chart(AdmittancePlot::kCapacitance).graphCount(), 8);
}

TEST_F(AdmittancePageTest, UntickingATemperatureRefitsTheLineOverTheOthers) {
  OpenThroughMenu(CfFiles());
  const analysis::Admittance core = CoreAnalysis();
  auto* table = Page().findChild<QTableWidget*>(QStringLiteral("admittance_table"));
  ASSERT_NE(table, nullptr);

  struct Case {
    std::vector<std::size_t> unticked;  // rows, in the order unticked
    std::vector<std::size_t> on_line;   // the usable rows left
  };
  const Case cases[] = {{{1}, {0, 2}}, {{1, 0}, {2}}};
  for (const Case& c : cases) {
    for (std::size_t row : c.unticked) {
      table->item(static_cast<int>(row), 0)->setCheckState(Qt::Unchecked);
    }
    std::vector<double> x, y;
    for (std::size_t row : c.on_line) {
      const analysis::TemperatureSpectrum& t = core.temperatures[row];
      x.push_back(1 / (kBoltzmannEv * t.temperature_k));
      y.push_back(std::log(2 * std::numbers::pi * *t.step.f0_hz / (t.temperature_k * t.temperature_k)));
    }
    for (std::size_t row : c.unticked) {
      EXPECT_EQ(Page().Rows()[row][6], QStringLiteral("left_out"));
      EXPECT_FALSE(Page().Included()[row]);
    }
    QCustomPlot& arrhenius = Page().Chart(AdmittancePlot::kArrhenius);
    ASSERT_GE(arrhenius.graphCount(), 1);
    EXPECT_EQ(arrhenius.graph(0)->dataCount(), static_cast<int>(x.size()));
    if (x.size() < 2) {
      EXPECT_EQ(arrhenius.graphCount(), 1) << "no line through one temperature";
      EXPECT_EQ(Page().Results()[0], QString());
      continue;
    }
    const Line expected = LeastSquares(x, y);
    ASSERT_EQ(arrhenius.graphCount(), 2);
    const QCPGraph& line = *arrhenius.graph(1);
    const auto a = line.data()->at(0), b = line.data()->at(1);
    const double slope = (b->value - a->value) / (b->key - a->key);
    EXPECT_NEAR(slope / expected.slope, 1, 1e-9);
    EXPECT_NEAR(a->value - slope * a->key, expected.intercept, 1e-6);
    // Ea is the line's fall, as the results say.
    EXPECT_TRUE(Page().Results()[0].startsWith(
        QString::fromStdString(Rounded(-expected.slope, 4, {'.'}))))
        << Page().Results()[0].toStdString();
  }
  // Ticked again, the line is the core's over all three.
  for (int row = 0; row < 2; ++row) table->item(row, 0)->setCheckState(Qt::Checked);
  EXPECT_EQ(Page().Results()[4], QStringLiteral("123.0, 143.1, 163.1"));
}

TEST_F(AdmittancePageTest, CvCurvesAboveTheInflectionAreWarned) {
  SetFields("", "10", "", "57");
  OpenThroughMenu({Measured("cigs-153K.txt"), Measured("cigs-303K.txt")});
  ASSERT_EQ(Analysis().session().size(), 2u);
  const QStringList before = Analysis().window().Rows()[0];
  OpenThroughMenu(CfFiles());
  // The C-V curves stay where they were, and the tabs show both pages.
  ASSERT_EQ(Analysis().session().size(), 2u);
  EXPECT_EQ(Analysis().window().Rows()[0], before)
      << "153 K at 100 kHz lies below f0 there (about 0.12 MHz)";

  // Taken to 130 K, the 100 kHz curve lies above the inflection (about 30 kHz there).
  Analysis().Select(0);
  Analysis().CommitTemperature("130");
  const QString warning = Analysis().window().Rows()[0].last();
  EXPECT_TRUE(warning.contains(QString::fromStdString(std::string(
      Translate(analysis::texts::kAboveInflection.text)))))
      << warning.toStdString();
  EXPECT_TRUE(Analysis().window().Warnings().contains(QString::fromStdString(
      std::string(Translate(analysis::texts::kAboveInflection.text)))));
  // Unticking every usable temperature takes the line away, and the warning with it.
  auto* table = Page().findChild<QTableWidget*>(QStringLiteral("admittance_table"));
  for (int row = 0; row < 3; ++row) table->item(row, 0)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(Analysis().window().Rows()[0].last().contains(QString::fromStdString(
      std::string(Translate(analysis::texts::kAboveInflection.text)))));
}

TEST_F(AdmittancePageTest, SeriesResistanceAboveReZIsRefusedAndPutBack) {
  OpenThroughMenu(CfFiles());
  auto* rs = Page().findChild<QLineEdit*>(QStringLiteral("admittance_rs_edit"));
  ASSERT_NE(rs, nullptr);
  EXPECT_EQ(rs->text(), QStringLiteral("auto"));
  rs->setText(QStringLiteral("3000"));
  emit rs->editingFinished();
  const QStringList errors = dialogs.journal.filter(QStringLiteral("error "));
  ASSERT_EQ(errors.size(), 1) << dialogs.journal.join('\n').toStdString();
  EXPECT_TRUE(errors[0].contains(QStringLiteral("4.90107"))) << "names the largest Rs allowed";
  EXPECT_EQ(rs->text(), QStringLiteral("auto"));
  EXPECT_EQ(Page().Results()[4], QStringLiteral("123.0, 143.1, 163.1"));
}

TEST_F(AdmittancePageTest, ChartsAreSavedAsTheirPoints) {
  OpenThroughMenu(CfFiles());
  const std::string path = dir.File("arrhenius.csv");
  dialogs.answers.push_back(FileAnswer{.path = QString::fromStdString(path)});
  auto* save = Page().findChild<QPushButton*>(QStringLiteral("save_arrhenius_chart_button"));
  ASSERT_NE(save, nullptr);
  save->click();
  std::ifstream in(path);
  std::string header, first;
  std::getline(in, header);
  std::getline(in, first);
  EXPECT_EQ(header, "1/kT [1/eV],ln(w0/T^2) [ln(1/(s K^2))],series");
  const analysis::TemperatureSpectrum cold = CoreAnalysis().temperatures[0];
  EXPECT_NEAR(std::stod(first), 1 / (kBoltzmannEv * cold.temperature_k), 1e-3);
}

}  // namespace
}  // namespace tomvela::app
