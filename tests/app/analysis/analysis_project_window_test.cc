// SPDX-License-Identifier: GPL-3.0-or-later
// File ▸ Save Analysis… and Open Analysis… as a user meets them: an analysis
// saved, the window closed, the project opened again shows the same rows; a
// file gone since is named and the rest opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <string>

#include "app/analysis/analysis_controller.h"
#include "app/analysis/analysis_window.h"
#include "../app_fixture.h"
#include "../qt_application.h"

namespace tomvela::app {
namespace {

using tomvela::testing::FileAnswer;

class AnalysisProjectTest : public tomvela::testing::AppFixture {
 protected:
  AnalysisWindow& Window() { return App().analysis().window(); }
  void TriggerInWindow(const char* name) {
    QAction* action = Window().findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }
  // Every cell of the summary table as the user reads it, row by row.
  QStringList Rows() {
    auto* table = Window().findChild<QTableWidget*>("summary_table");
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < table->columnCount(); ++c)
        cells.append(table->item(r, c) ? table->item(r, c)->text() : QString());
      rows.append(cells.join('|'));
    }
    return rows;
  }
};

TEST_F(AnalysisProjectTest, SavedAnalysisOpensToTheSameRows) {
  const std::string data = TOMVELA_TEST_DATA "/measured/";
  for (const char* name : {"cigs-213K.txt", "cigs-303K.txt"})
    std::filesystem::copy_file(data + name, dir.File(name));
  SetFields("", "10", "", "");
  dialogs.answers.push_back(FileAnswer{
      .path = {},
      .filter_index = 0,
      .paths = {QString::fromStdString(dir.File("cigs-213K.txt")),
                QString::fromStdString(dir.File("cigs-303K.txt"))}});
  Trigger("open_measured_action");
  QTRY_VERIFY_WITH_TIMEOUT(!App().analysis().loading(), 10000);
  ASSERT_EQ(App().analysis().session().size(), 2u);
  App().analysis().CommitRange("0", "0.4");  // the current curve, 213 K
  const QStringList rows = Rows();
  const std::string tsv = App().analysis().session().SummaryTsv();
  ASSERT_EQ(rows.size(), 2);

  const QString project = QString::fromStdString(dir.File("cigs"));
  dialogs.answers.push_back(FileAnswer{.path = project});
  TriggerInWindow("save_analysis_action");
  ASSERT_TRUE(std::filesystem::exists(dir.File("cigs.tomvela")));
  Window().close();
  SetFields("", "", "", "");  // nothing from the main window's fields

  dialogs.answers.push_back(FileAnswer{.path = project + ".tomvela"});
  TriggerInWindow("open_analysis_action");
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(App().analysis().session().SummaryTsv(), tsv);

  // A file removed since: named in the box, the other curve listed.
  std::filesystem::remove(dir.File("cigs-303K.txt"));
  dialogs.journal.clear();
  dialogs.answers.push_back(FileAnswer{.path = project + ".tomvela"});
  TriggerInWindow("open_analysis_action");
  ASSERT_EQ(Rows().size(), 1);
  EXPECT_EQ(Rows().front(), rows.front());
  ASSERT_EQ(dialogs.journal.filter("error ").size(), 1) << dialogs.journal.join('\n').toStdString();
  EXPECT_TRUE(dialogs.journal.filter("error ").front().contains("cigs-303K.txt"));
}

}  // namespace
}  // namespace tomvela::app
