// SPDX-License-Identifier: GPL-3.0-or-later
// The longest sweep a run may have, through the real windows offscreen: ten
// million points are computed on the worker while the event loop goes on, then
// drawn and logged; one point more is refused with its message, and the
// refusal leaves the charts and logs of the run before empty.
// (bench/load.sh times the same run and prints its memory.)
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "../app/app_fixture.h"
#include "../app/qt_application.h"
#include "app/calculator/background_runner.h"
#include "core/errors/errors.h"

namespace tomvela::app {
namespace {

constexpr std::size_t kMaxPoints = 10'000'000;

class GuiLoadTest : public tomvela::testing::AppFixture {
 protected:
  void SetJunctionAndSweep(const char* vd, const char* start, const char* end, const char* step) {
    SetFields("1E15", "10", vd, "1E-6");
    SetSweep(start, end, step);
  }
};

TEST_F(GuiLoadTest, TenMillionPointsRunAndOneMoreIsRefused) {
  // -10, -9.999999, ..., -0.000001 as the running sum makes them.
  SetJunctionAndSweep("0.6", "-10", "-0.0000005", "0.000001");
  bool loop_ran_during_run = false;
  QEventLoop loop;
  QTimer::singleShot(0, [&] {
    // Posted before the run, so it fires only when the loop runs again.
    QTimer::singleShot(0, [&] {
      loop_ran_during_run = App().background_runner().running();
      loop.quit();
    });
    Find<QPushButton>("start_button")->click();
  });
  QTimer::singleShot(120'000, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_TRUE(loop_ran_during_run);
  QTRY_VERIFY_WITH_TIMEOUT(!App().background_runner().running(), 120'000);
  EXPECT_TRUE(dialogs.journal.isEmpty()) << dialogs.journal.join('\n').toStdString();
  for (const CharacteristicLog* log : {&CvLog(), &InvLog()}) {
    ASSERT_EQ(log->points().size(), kMaxPoints);
    EXPECT_EQ(log->points().front().voltage, -10);
    EXPECT_LT(log->points().back().voltage, -0.0000005);
    EXPECT_GT(log->points().back().value, 0);
  }
  EXPECT_EQ(Chart("cv_chart")->PointCount(), static_cast<int>(kMaxPoints));
  EXPECT_EQ(Chart("inv_chart")->PointCount(), static_cast<int>(kMaxPoints));

  // 0, 1, ..., 10,000,000: the sweep check refuses it, after the run has
  // cleared the charts and logs.
  SetJunctionAndSweep("2E7", "0", "10000000.5", "1");
  Find<QPushButton>("start_button")->click();
  EXPECT_EQ(dialogs.journal, QStringList{"message " + QString::fromUtf8(messages::kTooManyPoints)});
  EXPECT_TRUE(Settings().isVisible());
  EXPECT_TRUE(CvLog().empty());
  EXPECT_TRUE(InvLog().empty());
  for (CharacteristicChart* chart : {Chart("cv_chart"), Chart("inv_chart")}) {
    EXPECT_EQ(chart->PointCount(), 0);
    EXPECT_EQ(chart->PointBytes(), 0u);  // the memory is given back
  }
}

}  // namespace
}  // namespace tomvela::app
