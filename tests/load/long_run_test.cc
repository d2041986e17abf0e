// SPDX-License-Identifier: GPL-3.0-or-later
// Long runs in the real windows offscreen, with the threshold lowered so that
// a run of a few hundred thousand points counts as long: the run computes on
// a worker while the window shows its progress with the conflicting commands
// off; a completed run leaves what the same run computed at once leaves; a
// cancel, or closing the window, leaves the charts and logs of the run before.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

#include "../app/app_fixture.h"
#include "../app/qt_application.h"
#include "app/calculator/background_runner.h"
#include "app/calculator/run_progress_window.h"

namespace tomvela::app {
namespace {

using tomvela::testing::FileAnswer;
using tomvela::testing::ReadFile;

constexpr int kWaitMs = 60'000;

// What a run leaves on show: both logs' file texts and both charts' points.
struct Shown {
  std::string cv_text, inv_text;
  int cv_count, inv_count;
  double cv_first_y, cv_last_y;
  bool operator==(const Shown&) const = default;
};

class LongRunTest : public tomvela::testing::AppFixture {
 protected:
  BackgroundRunner& Runner() { return App().background_runner(); }
  RunProgressWindow& Progress() { return Runner().progress_window(); }

  // 393,216 points a characteristic (a step of 2^-19 V sums exactly); the
  // values differ with vd.
  void SetRun(const char* vd) {
    SetFields("1E15", "10", vd, "1E-6");
    SetSweep("-1", "-0.25", "0.0000019073486328125");
  }
  void StartAtOnce(const char* vd) {
    Runner().set_long_run_points(SIZE_MAX);
    SetRun(vd);
    Click("start_button");
    ASSERT_FALSE(Runner().running());
  }
  void StartLong(const char* vd) {
    Runner().set_long_run_points(1000);
    SetRun(vd);
    Click("start_button");
    ASSERT_TRUE(Runner().running());
  }
  Shown Now() {
    const auto& points = *Chart("cv_chart")->graph(0)->data();
    return {CvLog().Text(),
            InvLog().Text(),
            Chart("cv_chart")->PointCount(),
            Chart("inv_chart")->PointCount(),
            points.isEmpty() ? 0 : points.constBegin()->value,
            points.isEmpty() ? 0 : (points.constEnd() - 1)->value};
  }
  // The commands a run turns off, true when every one of them is on.
  std::vector<bool> CommandsOn() {
    std::vector<bool> on;
    for (const char* name : {"start_button", "sample_button", "clear_button", "apply_button"}) {
      on.push_back(Find<QPushButton>(name)->isEnabled());
    }
    for (const char* name : {"run_action", "open_action", "overwrite_save_action"}) {
      on.push_back(Action(name)->isEnabled());
    }
    for (const char* name : {"save_logs_menu", "save_pictures_menu"}) {
      on.push_back(Find<QMenu>(name)->menuAction()->isEnabled());
    }
    return on;
  }
};

TEST_F(LongRunTest, ACompletedLongRunLeavesWhatTheSameRunAtOnceLeaves) {
  StartAtOnce("0.6");
  const Shown at_once = Now();
  StartAtOnce("-0.25");
  ASSERT_NE(Now(), at_once);

  // The overwrite save is offered before the run, and again after it.
  dialogs.answers = {FileAnswer{QString::fromStdString(dir.File("cv.txt"))}};
  Trigger("save_cv_log_action");
  const std::vector<bool> all_on(CommandsOn().size(), true);
  ASSERT_EQ(CommandsOn(), all_on);

  StartLong("0.6");
  EXPECT_TRUE(Progress().isVisible());
  EXPECT_EQ(CommandsOn(), std::vector<bool>(all_on.size(), false));
  QTRY_VERIFY_WITH_TIMEOUT(!Runner().running(), kWaitMs);
  EXPECT_FALSE(Progress().isVisible());
  EXPECT_EQ(CommandsOn(), all_on);
  EXPECT_EQ(Now(), at_once);
  EXPECT_EQ(Progress().findChild<QProgressBar*>("run_progress_bar")->value(), 1000);
  EXPECT_EQ(CvLog().points().size(), 393'216u);
  EXPECT_EQ(session().last_run()->parameters.diffusion_potential, 0.6);
  EXPECT_EQ(dialogs.journal.size(), 1);  // the save's question, no box
}

TEST_F(LongRunTest, CancellingKeepsTheChartsAndLogsOfTheRunBefore) {
  StartAtOnce("-0.25");
  const Shown before = Now();
  StartLong("0.6");
  Click("cancel_run_button");
  EXPECT_FALSE(Runner().running());
  EXPECT_FALSE(Progress().isVisible());
  EXPECT_EQ(CommandsOn()[0], true);
  QTest::qWait(50);  // a run that was about to end does not end after all
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(session().last_run()->parameters.diffusion_potential, -0.25);

  // What is saved is the run before, byte for byte.
  const std::string path = dir.File("cv.txt");
  dialogs.answers = {FileAnswer{QString::fromStdString(path)}};
  Trigger("save_cv_log_action");
  EXPECT_EQ(ReadFile(path), before.cv_text);
  EXPECT_EQ(dialogs.journal.size(), 1);
}

TEST_F(LongRunTest, ClosingTheProgressOrTheMainWindowCancelsTheRun) {
  StartAtOnce("-0.25");
  const Shown before = Now();
  StartLong("0.6");
  Progress().close();
  EXPECT_FALSE(Runner().running());
  EXPECT_EQ(Now(), before);

  StartLong("0.6");
  Main().close();  // ends the program as Exit does, without waiting for the run
  EXPECT_FALSE(Runner().running());
  EXPECT_EQ(Now(), before);

  // Leaving with a run still going (the fixture's TearDown) stops it.
  Main().show();
  StartLong("0.6");
}

}  // namespace
}  // namespace tomvela::app
