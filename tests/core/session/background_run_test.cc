// SPDX-License-Identifier: GPL-3.0-or-later
// Runs sent to the background: the outputs on show stay until the job has
// computed and finished, a stopped job changes nothing, and a finished job
// leaves exactly what the same run computed at once leaves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stop_token>

#include "core/errors/errors.h"
#include "core/session/session.h"
#include "fake_ports.h"

namespace tomvela {
namespace {

// Keeps a launched job for the test to compute and finish by hand.
struct ManualRuns final : BackgroundRuns {
  std::size_t long_run_points = SIZE_MAX;
  std::shared_ptr<RunJob> job;
  std::function<void()> finish;

  bool TakesLong(std::size_t points) const override { return points > long_run_points; }
  void Launch(std::shared_ptr<RunJob> launched, std::function<void()> then) override {
    job = std::move(launched);
    finish = std::move(then);
  }
};

struct Outputs {
  std::string cv_text, inv_text;
  std::vector<std::pair<double, double>> cv_points, inv_points;
  bool operator==(const Outputs&) const = default;
};

struct BackgroundRunTest : ::testing::Test {
  testing::FakeUser user;
  testing::FakeCharts charts{user.journal};
  ManualRuns runs;
  Session session{user, charts, NumberFormat{'.'}, &runs};

  InputSnapshot Input(const char* vd, SweepTexts sweep) {
    return {{"1E15", "10", vd, "1E-6"}, std::move(sweep), {}};
  }
  Outputs Shown() const {
    return {session.Log(Characteristic::Cv).Text(),
            session.Log(Characteristic::InvCapSquared).Text(), charts.series[0].points,
            charts.series[1].points};
  }
  // What the same input gives computed at once, in a session of its own.
  static Outputs AtOnce(const InputSnapshot& input) {
    testing::FakeUser user;
    testing::FakeCharts charts{user.journal};
    Session session{user, charts, NumberFormat{'.'}};
    EXPECT_NE(session.Start(input), CommandResult::kRunning);
    return {session.Log(Characteristic::Cv).Text(),
            session.Log(Characteristic::InvCapSquared).Text(), charts.series[0].points,
            charts.series[1].points};
  }
  // The default sweep at once, then runs of more than 1000 points go to the
  // background.
  Outputs ShowDefaultRun() {
    EXPECT_EQ(session.Start(Input("0.6", {"-10", "0.59", "0.1"})), CommandResult::kCompleted);
    runs.long_run_points = 1000;
    return Shown();
  }
};

TEST_F(BackgroundRunTest, OutputsChangeOnlyWhenTheFinishedJobIsShown) {
  const Outputs before = ShowDefaultRun();
  // 12,288 points each: a step of 2^-13 V sums exactly.
  const InputSnapshot input = Input("0.6", {"-1", "0.5", "0.0001220703125"});
  EXPECT_EQ(session.Start(input), CommandResult::kRunning);
  ASSERT_TRUE(runs.job);
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(runs.job->Compute({}), RunJob::Outcome::kComputed);
  EXPECT_EQ(runs.job->Fraction(), 1.0);
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(session.last_run()->sweep.step, 0.1);

  runs.finish();
  const Outputs after = Shown();
  EXPECT_EQ(after, AtOnce(input));
  EXPECT_EQ(after.cv_points.size(), 12'288u);
  EXPECT_EQ(session.last_run()->sweep.step, 0.0001220703125);
  EXPECT_EQ(user.journal, (std::vector<std::string>{"settings hidden", "settings hidden"}));
}

TEST_F(BackgroundRunTest, AStoppedJobStopsWithinAFewThousandPointsAndChangesNothing) {
  const Outputs before = ShowDefaultRun();
  EXPECT_EQ(session.Start(Input("0.6", {"-1", "0.5", "0.00001"})), CommandResult::kRunning);
  std::stop_source stop;
  stop.request_stop();
  EXPECT_EQ(runs.job->Compute(stop.get_token()), RunJob::Outcome::kStopped);
  const double fraction = runs.job->Fraction();
  EXPECT_GT(fraction, 0);
  EXPECT_LE(fraction, static_cast<double>(kPointsPerStopCheck) / 300'000);
  EXPECT_EQ(Shown(), before);
}

TEST_F(BackgroundRunTest, TheRunsMessagesComeWhenItFinishes) {
  ShowDefaultRun();
  // Swept past Vd without the start checks: the run ends early at 0.6 V.
  std::size_t below_vd = 0;
  for (double v = -1; v < 0.6; v += 0.0001) ++below_vd;
  EXPECT_EQ(session.RunSample(Input("0.6", {"-1", "1", "0.0001"})), CommandResult::kRunning);
  runs.job->Compute({});
  const std::size_t shown_before_finish = user.journal.size();
  runs.finish();
  ASSERT_EQ(user.journal.size(), shown_before_finish + 1);
  EXPECT_EQ(user.journal.back(), std::string("message ").append(messages::kNotComputable));
  EXPECT_EQ(charts.series[0].points.size(), below_vd);

  // Out of memory: the message, and the outputs of the run before stay.
  const Outputs before = Shown();
  charts.series[1].memory_for_points = 100;
  EXPECT_EQ(session.Start(Input("0.6", {"-1", "0.5", "0.0001"})), CommandResult::kRunning);
  EXPECT_EQ(runs.job->Compute({}), RunJob::Outcome::kOutOfMemory);
  runs.finish();
  EXPECT_EQ(user.journal.back(), std::string("message ").append(messages::kOutOfMemory));
  EXPECT_EQ(Shown(), before);
}

TEST_F(BackgroundRunTest, OnlyRunsPastTheThresholdGoToTheBackground) {
  runs.long_run_points = 2 * 106;  // both characteristics of the default sweep
  EXPECT_EQ(session.Start(Input("0.6", {"-10", "0.59", "0.1"})), CommandResult::kCompleted);
  EXPECT_FALSE(runs.job);
  EXPECT_EQ(session.Start(Input("0.8", {"-10", "0.7", "0.1"})), CommandResult::kRunning);
  EXPECT_TRUE(runs.job);
}

}  // namespace
}  // namespace tomvela
