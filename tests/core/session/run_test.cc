// SPDX-License-Identifier: GPL-3.0-or-later
// Runs through the session on an in-memory interface: the model's numbers,
// the order of a run, and the sweeps that end early.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/errors/errors.h"
#include "core/text/text.h"
#include "session_fixture.h"
#include "temp_dir.h"

namespace tomvela {
namespace {

struct RunFixture : testing::SessionFixture {
  // A run without the start checks, as Open makes one.
  CommandResult RunUnchecked() {
    const std::string file = dir.File("head.txt");
    testing::WriteFile(file, "0 abc");  // no parameters: the fields stay
    user.answers = {file};
    const CommandResult result = session.OpenDataFile(Input());
    std::erase(user.journal, "open?");
    return result;
  }
  testing::TempDir dir;
};

TEST_F(RunFixture, CheckCommandGivesTheSampleRun) {
  EXPECT_EQ(session.RunSample(Input()), CommandResult::kCompleted);
  EXPECT_EQ(user.fields.donor_density, "1E15");
  EXPECT_EQ(user.fields.permittivity, "10");
  EXPECT_EQ(user.fields.diffusion_potential, "0.6");
  EXPECT_EQ(user.fields.electrode_area, "1E-6");

  ASSERT_EQ(cv().LineCount(), 11u + 106u);
  ASSERT_EQ(inv().LineCount(), 11u + 106u);
  EXPECT_EQ(cv().Line(11), "-10                2.58662269786919E-17");
  EXPECT_EQ(cv().Line(116), "0.499999999999981                2.66309106115406E-16");
  EXPECT_EQ(inv().Line(0), "1");
  EXPECT_EQ(inv().Line(11), "-10                1.49463046953675E33");

  // Charts: C in microfarads, 1/C^2 in 1/uF^2.
  EXPECT_EQ(FormatGeneral(charts.series[0].points.front().second), "2.58662269786919E-11");
  EXPECT_EQ(FormatGeneral(charts.series[1].points.front().second), "1.49463046953675E21");
  EXPECT_EQ(charts.series[0].points.size(), 106u);

  ASSERT_TRUE(session.last_run());
  EXPECT_EQ(session.last_run()->parameters.donor_density, 1e15);
  EXPECT_EQ(session.last_run()->sweep.step, 0.1);
  EXPECT_EQ(session.sweep_check(), SweepCheckOutcome::kAccepted);
}

TEST_F(RunFixture, TextbookJunction) {
  SetFields("1E16", "11.7", "0.6", "1");
  sweep.start = "-5";
  sweep.end = "-4";
  sweep.step = "1";
  session.Start(Input());
  ASSERT_EQ(cv().points().size(), 1u);
  EXPECT_EQ(FormatGeneral(cv().points()[0].value), "1.21726443746389E-10");  // 121.7 pF
}

TEST_F(RunFixture, VoltagesAreARunningSum) {
  session.RunSample(Input());
  struct Case {
    std::size_t point;  // 1-based
    const char* voltage;
  } cases[] = {
      {1, "-10"},
      {2, "-9.9"},
      {15, "-8.6"},
      {16, "-8.50000000000001"},
      {44, "-5.70000000000002"},
      {92, "-0.900000000000019"},
      {101, "-1.87905246917808E-14"},
      {102, "0.0999999999999812"},
      {106, "0.499999999999981"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatGeneral(cv().points()[c.point - 1].voltage), c.voltage) << c.point;
  }
}

TEST_F(RunFixture, UnselectedCharacteristicIsLeftEmpty) {
  ticked.cv = false;
  session.RunSample(Input());
  EXPECT_EQ(cv().LineCount(), 0u);
  EXPECT_TRUE(charts.series[0].points.empty());
  EXPECT_EQ(inv().LineCount(), 117u);
}

TEST_F(RunFixture, RefusedSweepLeavesEverythingEmpty) {
  session.RunSample(Input());
  sweep.step = "0";
  EXPECT_EQ(session.RunSample(Input()), CommandResult::kRefused);
  EXPECT_EQ(session.sweep_check(), SweepCheckOutcome::kRefused);
  EXPECT_EQ(cv().LineCount() + inv().LineCount(), 0u);
  EXPECT_TRUE(charts.series[0].points.empty() && charts.series[1].points.empty());
  EXPECT_EQ(user.journal.back(), "settings shown");
}

TEST_F(RunFixture, EmptySweepTextGivesTheMessageThenTheConversionError) {
  session.RunSample(Input());
  user.journal.clear();
  sweep.end = "";
  try {
    session.RunSample(Input());
    FAIL() << "no conversion error";
  } catch (const Error& e) {
    EXPECT_EQ(ErrorBoxText(e.what()), "'' は浮動小数点数ではありません.");
  }
  EXPECT_EQ(user.journal[0], "message 測定終了電圧が正しくありません");
  EXPECT_EQ(cv().LineCount(), 0u);
}

TEST_F(RunFixture, BadParameterEndsTheRunBeforeAnythingIsCleared) {
  session.RunSample(Input());
  user.fields.electrode_area = "1mm";
  EXPECT_THROW(RunUnchecked(), Error);
  EXPECT_EQ(cv().LineCount(), 117u);
}

TEST_F(RunFixture, PointsThatCannotBeComputedEndTheSweepWithOneMessage) {
  const std::string c_cut = "message 容量を計算できない測定点があるため、そこで計算を打ち切りました";
  const std::string inv_cut =
      "message 1/C^2 を計算できない測定点があるため、そこで計算を打ち切りました";
  struct Case {
    const char* nd;
    const char* vd;
    const char* area;
    std::size_t cv_points, inv_points;
    const std::string& message;  // of the first characteristic cut short
  } cases[] = {
      {"1E15", "-20", "1", 0, 0, c_cut},      // every V above Vd
      {"1E15", "-5", "1", 51, 51, c_cut},     // up to -5.1
      {"1E15", "0", "1", 101, 101, c_cut},    // V = -1.9E-14 is the last point below Vd
      {"0", "0.6", "1", 106, 0, inv_cut},     // C = 0 is a value; 1/C^2 is not
      {"0", "0", "1", 101, 0, c_cut},         // ... but only below Vd
      {"-1E15", "0.6", "1", 0, 0, c_cut},     // C is not a number
      {"1E15", "0.6", "0", 106, 0, inv_cut},  // C = 0
      {"1E15", "0.6", "1E-200", 106, 0, inv_cut},  // C = 8.2E-212 F: 1/C^2 overflows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.nd) + " " + c.vd + " " + c.area);
    user.journal.clear();
    SetFields(c.nd, "10", c.vd, c.area);
    EXPECT_EQ(RunUnchecked(), CommandResult::kStoppedEarly);
    EXPECT_EQ(cv().points().size(), c.cv_points);
    EXPECT_EQ(inv().points().size(), c.inv_points);
    EXPECT_EQ(charts.series[0].points.size(), c.cv_points);
    for (auto [x, y] : charts.series[1].points) EXPECT_TRUE(std::isfinite(y));
    ASSERT_EQ(user.journal.size(), 2u);  // settings hidden, then the one message
    EXPECT_EQ(user.journal[1], c.message);
  }
}

TEST_F(RunFixture, FiniteValuesTooLargeForTheChartAreLoggedAndClippedOnIt) {
  SetFields("1E30", "10", "0.6", "1E308");  // C about 8.2E304 F, beyond 1.8E308 in uF
  EXPECT_EQ(RunUnchecked(), CommandResult::kCompleted);
  ASSERT_EQ(cv().points().size(), 106u);
  // sqrt(e0 es q Nd' / (2 (Vd - V))) S' at V = -10, worked out on its own.
  const double expected = std::sqrt(8.854e-12 * 10 * 1.602e-19 * 1e36 / (2 * 10.6)) * 1e302;
  EXPECT_NEAR(cv().points()[0].value / expected, 1, 1e-12);
  EXPECT_EQ(charts.series[0].points[0].second, std::numeric_limits<double>::max());
  EXPECT_EQ(inv().points().size(), 106u);  // 1/C^2 underflows to 0: a value
}

TEST_F(RunFixture, SweepThatStopsMovingEndsAfterItsLastPoint) {
  SetFields("1E15", "10", "1E30", "1");
  sweep.start = "1E20";
  sweep.end = "2E20";
  sweep.step = "1";
  EXPECT_EQ(RunUnchecked(), CommandResult::kStoppedEarly);
  EXPECT_EQ(cv().points().size(), 1u);
  EXPECT_EQ(inv().points().size(), 1u);
  EXPECT_EQ(user.journal.back(),
            "message 増分値が小さすぎて測定電圧が増えないため、そこで計算を打ち切りました");
}

TEST_F(RunFixture, EndReachedExactlyIsNotAPoint) {
  SetFields("1E15", "10", "2", "1");
  sweep.start = "0";
  sweep.end = "1";
  sweep.step = "0.5";
  session.Start(Input());
  ASSERT_EQ(cv().points().size(), 2u);
  EXPECT_EQ(cv().points()[1].voltage, 0.5);
}

}  // namespace
}  // namespace tomvela
