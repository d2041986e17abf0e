// SPDX-License-Identifier: GPL-3.0-or-later
// Curves arriving in the analysis window while others are shown: the new
// curves' graphs are added after the others', whose graphs and legend entries
// stay the same objects, and every curve ends in the colour the controller
// gives it (a temperature series recolours the curves already drawn).
#include <gtest/gtest.h>

#include <QPointer>
#include <QStringList>
#include <QTest>
#include <cstddef>
#include <vector>

#include "app/analysis/analysis_controller.h"
#include "app/analysis/analysis_window.h"
#include "../app_fixture.h"
#include "chart/characteristic/characteristic_chart.h"
#include "chart/workspace/workspace_chart.h"
#include "../qt_application.h"

namespace tomvela::app {
namespace {

using tomvela::testing::FileAnswer;

QString Measured(const char* name) {
  return QStringLiteral(TOMVELA_TEST_DATA "/measured/") + QString::fromLatin1(name);
}

// Every graph and legend entry a chart holds, watched for deletion.
struct HeldObjects {
  std::vector<QPointer<QObject>> objects;
  explicit HeldObjects(QCustomPlot& plot) {
    for (int i = 0; i < plot.graphCount(); ++i) objects.emplace_back(plot.graph(i));
    for (int i = 0; i < plot.legend->itemCount(); ++i) objects.emplace_back(plot.legend->item(i));
  }
  std::size_t Deleted() const {
    std::size_t deleted = 0;
    for (const QPointer<QObject>& object : objects) deleted += object.isNull() ? 1 : 0;
    return deleted;
  }
};

class AnalysisAddingTest : public tomvela::testing::AppFixture {
 protected:
  AnalysisController& Analysis() { return App().analysis(); }
  void OpenThroughMenu(const QStringList& paths) {
    dialogs.answers.push_back(FileAnswer{.path = paths.first(), .paths = paths});
    Trigger("open_measured_action");
    QTRY_VERIFY_WITH_TIMEOUT(!Analysis().loading(), 10000);
  }
  std::vector<QCustomPlot*> Plots() {
    std::vector<QCustomPlot*> plots{Chart("cv_chart"), Chart("inv_chart")};
    for (const char* name :
         {"cv_workspace_chart", "inv_workspace_chart", "profile_workspace_chart"}) {
      plots.push_back(Analysis().window().findChild<WorkspaceChart*>(QString::fromLatin1(name)));
    }
    return plots;
  }
};

TEST_F(AnalysisAddingTest, NewFilesAddTheirGraphsAndKeepTheOthers) {
  SetFields("", "11.7", "", "2");
  OpenThroughMenu({Measured("cigs-303K.txt")});
  ASSERT_EQ(Analysis().session().size(), 1u);
  std::vector<HeldObjects> before;
  std::vector<int> graphs_before;
  for (QCustomPlot* plot : Plots()) {
    before.emplace_back(*plot);
    graphs_before.push_back(plot->graphCount());
  }

  OpenThroughMenu({Measured("cigs-213K.txt"), Measured("bpw34-1.csv")});
  const std::size_t added = Analysis().session().size() - 1;
  ASSERT_GE(added, 2u);
  const std::vector<QCustomPlot*> plots = Plots();
  for (std::size_t i = 0; i < plots.size(); ++i) {
    SCOPED_TRACE(plots[i]->objectName().toStdString());
    EXPECT_EQ(before[i].Deleted(), 0u) << "the first curve's graphs or legend entry were rebuilt";
    // Each curve has its marker graph and its fit line.
    EXPECT_EQ(plots[i]->graphCount(), graphs_before[i] + 2 * static_cast<int>(added));
  }

  // 213 K and 303 K make a series: the first curve moved along the ramp, and
  // each chart shows every curve in the controller's colour.
  const std::vector<QColor> colours = Analysis().CurveColours();
  for (std::size_t i = 2; i < plots.size(); ++i) {
    QCPLegend& legend = *plots[i]->legend;
    ASSERT_EQ(legend.itemCount(), static_cast<int>(colours.size()));
    for (int curve = 0; curve < legend.itemCount(); ++curve) {
      auto* entry = qobject_cast<QCPPlottableLegendItem*>(legend.item(curve));
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->plottable()->pen().color(), colours[static_cast<std::size_t>(curve)])
          << plots[i]->objectName().toStdString() << " curve " << curve;
    }
  }
  ASSERT_EQ(Analysis().window().Rows().size(), colours.size());
}

}  // namespace
}  // namespace tomvela::app
