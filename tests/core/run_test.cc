// The run through MainCommands on an in-memory window: the model's numbers,
// the order of a run, and the sweeps that end early.
#include <gtest/gtest.h>

#include <cmath>

#include "core/error.h"
#include "core/float_format.h"
#include "core/main_commands.h"
#include "fake_views.h"

namespace tomvela {
namespace {

using testing::FakeMainView;

// Drives a run as a user would: texts go into the fake view's fields and sweep settings, a command
// runs, and the results are read back from the view's logs, chart series and journal. Index 0 is C
// against V and index 1 is 1/C^2, for logs, series and selection alike. The view is declared
// before the commands because they are constructed from it.
struct RunFixture : ::testing::Test {
  FakeMainView view;
  MainCommands commands{view, NumberFormat{'.'}};

  void SetFields(const char* nd, const char* eps, const char* vd, const char* area) {
    view.fields[0] = nd;
    view.fields[1] = eps;
    view.fields[2] = vd;
    view.fields[3] = area;
  }
  const CharacteristicLog& cv() const { return view.logs[0]; }
  const CharacteristicLog& inv() const { return view.logs[1]; }
};

// Button3Click writes the four sample fields itself before it runs, so nothing is set up here.
TEST_F(RunFixture, CheckCommandGivesTheSampleRun) {
  EXPECT_EQ(commands.Button3Click(), CommandResult::kCompleted);
  EXPECT_EQ(view.fields[0], "1E15");
  EXPECT_EQ(view.fields[1], "10");
  EXPECT_EQ(view.fields[2], "0.6");
  EXPECT_EQ(view.fields[3], "1E-6");

  // Eleven lines precede the points, so Line(11) is the first point and Line(116) the last: -10 V
  // to just under 0.5 V in steps of 0.1 V.
  ASSERT_EQ(cv().LineCount(), 11u + 106u);
  ASSERT_EQ(inv().LineCount(), 11u + 106u);
  EXPECT_EQ(cv().Line(11), "-10                2.58662269786919E-17");
  EXPECT_EQ(cv().Line(116), "0.499999999999981                2.66309106115406E-16");
  EXPECT_EQ(inv().Line(0), "1");
  EXPECT_EQ(inv().Line(11), "-10                1.49463046953675E33");

  // Charts: C in microfarads, 1/C^2 in 1/uF^2.
  EXPECT_EQ(FormatGeneral(view.series[0].points.front().second), "2.58662269786919E-11");
  // The factor 1e6 on C enters squared: 1.49E33 per F^2 in the log becomes 1.49E21 per uF^2 on the
  // chart.
  EXPECT_EQ(FormatGeneral(view.series[1].points.front().second), "1.49463046953675E21");
  EXPECT_EQ(view.series[0].points.size(), 106u);

  // The run holds SI values: 1E15 cm⁻³ times 1e6 is 1e21 m⁻³, and 1E-6 mm² times 1e-6 is 1e-12 m².
  EXPECT_DOUBLE_EQ(commands.run.DonorDensity, 1e21);
  EXPECT_DOUBLE_EQ(commands.run.ElectrodeArea, 1e-12);
  EXPECT_EQ(commands.run.VacuumPermittivity, 8.854e-12);
  EXPECT_EQ(commands.run.ElementaryCharge, 1.602e-19);
}

// C = A sqrt(q ε0 εr N / (2 (Vd - V))) with N = 1e22 m⁻³, A = 1e-6 m² and Vd - V = 5.6 V. The end
// voltage is not a point, so -5 to -4 in steps of 1 leaves only -5.
TEST_F(RunFixture, TextbookJunction) {
  SetFields("1E16", "11.7", "0.6", "1");
  view.settings.start = "-5";
  view.settings.end = "-4";
  view.settings.step = "1";
  commands.Button1Click();
  ASSERT_EQ(cv().points().size(), 1u);
  EXPECT_EQ(FormatGeneral(cv().points()[0].value), "1.21726443746389E-10");  // 121.7 pF
}

// Each voltage is the previous one plus the step, so rounding piles up: point 101 is -1.9E-14
// instead of 0. Computing start + i * step would change these texts.
TEST_F(RunFixture, VoltagesAreARunningSum) {
  commands.Button3Click();
  struct Case {
    std::size_t point;  // 1-based
    const char* voltage;
  } cases[] = {
      {1, "-10"}, {2, "-9.9"}, {15, "-8.6"}, {16, "-8.50000000000001"},
      {44, "-5.70000000000002"}, {92, "-0.900000000000019"},
      {101, "-1.87905246917808E-14"}, {102, "0.0999999999999812"},
      {106, "0.499999999999981"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatGeneral(cv().points()[c.point - 1].voltage), c.voltage) << c.point;
  }
}

// The unselected log stays without even its eleven leading lines, while the other one is written
// in full.
TEST_F(RunFixture, UnselectedCharacteristicIsLeftEmpty) {
  view.selected[0] = false;
  commands.Button3Click();
  EXPECT_EQ(cv().LineCount(), 0u);
  EXPECT_TRUE(view.series[0].points.empty());
  EXPECT_EQ(inv().LineCount(), 117u);
}

TEST_F(RunFixture, RefusedSweepLeavesEverythingEmpty) {
  // This run fills the logs and charts, so that finding them empty later proves the refused run
  // cleared them.
  commands.Button3Click();
  view.settings.step = "0";
  EXPECT_EQ(commands.Button3Click(), CommandResult::kRefused);
  EXPECT_EQ(view.settings.flag, "0");
  EXPECT_EQ(cv().LineCount() + inv().LineCount(), 0u);
  EXPECT_TRUE(view.series[0].points.empty() && view.series[1].points.empty());
  EXPECT_EQ(view.journal.back(), "settings shown");
}

// An empty end voltage is reported first and only then fails to convert. The logs are already
// cleared by that time, unlike after a bad parameter.
TEST_F(RunFixture, EmptySweepTextGivesTheMessageThenTheConversionError) {
  commands.Button3Click();
  view.journal.clear();
  view.settings.end = "";
  try {
    commands.Button3Click();
    FAIL() << "no conversion error";
  } catch (const Error& e) {
    EXPECT_EQ(ErrorBoxText(e.what()), "'' は浮動小数点数ではありません.");
  }
  EXPECT_EQ(view.journal[0], "message 測定終了電圧が正しくありません");
  EXPECT_EQ(cv().LineCount(), 0u);
}

TEST_F(RunFixture, BadParameterEndsTheRunBeforeAnythingIsCleared) {
  commands.Button3Click();
  view.fields[3] = "1mm";
  // RunCharacteristics is called directly because Button3Click would overwrite the bad area with
  // its sample value. Parameters are converted before the clearing, so the earlier 117 lines
  // survive.
  EXPECT_THROW(commands.RunCharacteristics(), Error);
  EXPECT_EQ(cv().LineCount(), 117u);
}

// The two characteristics can stop at different points. Zero doping or zero area gives C = 0 at
// all 106 voltages but no 1/C^2, and negative doping puts a negative number under the root, so
// neither has a point. However many sweeps stop, one message is shown.
TEST_F(RunFixture, PointsThatCannotBeComputedEndTheSweepWithOneMessage) {
  struct Case {
    const char* nd;
    const char* vd;
    const char* area;
    std::size_t cv_points, inv_points;
  } cases[] = {
      {"1E15", "-20", "1", 0, 0},       // every V above Vd
      {"1E15", "-5", "1", 51, 51},      // up to -5.1
      {"1E15", "0", "1", 101, 101},     // V = -1.9E-14 is the last point below Vd
      {"0", "0.6", "1", 106, 0},        // C = 0 is a value; 1/C^2 is not
      {"-1E15", "0.6", "1", 0, 0},
      {"1E15", "0.6", "0", 106, 0},
  };
  for (const Case& c : cases) {
    view.journal.clear();
    SetFields(c.nd, "10", c.vd, c.area);
    EXPECT_EQ(commands.RunCharacteristics(), CommandResult::kStoppedEarly) << c.nd << c.vd;
    EXPECT_EQ(cv().points().size(), c.cv_points) << c.nd << " " << c.vd;
    EXPECT_EQ(inv().points().size(), c.inv_points) << c.nd << " " << c.vd;
    EXPECT_EQ(view.series[0].points.size(), c.cv_points);
    // An infinite 1/C^2 must not reach the chart.
    for (auto [x, y] : view.series[1].points) EXPECT_TRUE(std::isfinite(y));
    ASSERT_EQ(view.journal.size(), 2u);  // settings hidden, then the one message
    EXPECT_EQ(view.journal[1],
              "message 容量を計算できない測定点があるため、そこで計算を打ち切りました");
  }
}

// Near 1E20 neighbouring doubles are 16384 apart, so adding 1 changes nothing and the end would
// never be reached. The huge Vd keeps the point computable, leaving the step as the only reason to
// stop.
TEST_F(RunFixture, SweepThatStopsMovingEndsAfterItsLastPoint) {
  SetFields("1E15", "10", "1E30", "1");
  view.settings.start = "1E20";
  view.settings.end = "2E20";
  view.settings.step = "1";
  EXPECT_EQ(commands.RunCharacteristics(), CommandResult::kStoppedEarly);
  EXPECT_EQ(cv().points().size(), 1u);
  EXPECT_EQ(inv().points().size(), 1u);
  EXPECT_EQ(view.journal.back(),
            "message 増分値が小さすぎて測定電圧が増えないため、そこで計算を打ち切りました");
}

TEST_F(RunFixture, EndReachedExactlyIsNotAPoint) {
  SetFields("1E15", "10", "2", "1");
  view.settings.start = "0";
  view.settings.end = "1";
  view.settings.step = "0.5";
  commands.Button1Click();
  ASSERT_EQ(cv().points().size(), 2u);
  EXPECT_EQ(cv().points()[1].voltage, 0.5);
  // The sum that reached the end stays in Voltage although it was not recorded; steps of 0.5 add
  // up exactly, so rounding plays no part.
  EXPECT_EQ(commands.run.Voltage, 1.0);
}

}  // namespace
}  // namespace tomvela
