// SPDX-License-Identifier: GPL-3.0-or-later
// The Start checks and the sweep check: order, conversions and messages.
#include <gtest/gtest.h>

#include "core/errors/errors.h"
#include "core/model/model.h"

namespace tomvela {
namespace {

// Runs the two input checks, CheckStartTexts and CheckSweepTexts, on field texts and compares the
// outcome with the exact text a user would see. An outcome is a message returned by the check, the
// error box text for a conversion that throws, or a marker for success. StartOutcome and
// SweepOutcome fold these into one string, so a table row can pin down which check fires first
// when several fields are wrong. The remaining tests look at the numbers a passing check returns,
// at the point count and at the default texts. This format reads a point as the decimal separator.
constexpr NumberFormat kDot{'.'};
// Differs from all the expected messages, so acceptance can't be mistaken for a failure.
const std::string kAccepted = "(run)";

// The outcome as one text: the message, "(run)", or the error box text.
std::string StartOutcome(const StartTexts& t) {
  try {
    StartCheck check = CheckStartTexts(t, kDot);
    if (check.passed()) return kAccepted;
    // The suffix makes the request to show the sweep settings part of the compared text, so a
    // wrongly set flag fails the case as well.
    return std::string(check.message) + (check.show_sweep_settings ? " +settings" : "");
  } catch (const Error& e) {
    // A text that is not a number is reported by an exception rather than by check.message, and
    // passes through the same wrapping as in the error box.
    return ErrorBoxText(e.what());
  }
}

TEST(StartChecks, FirstFailingCheckGivesItsMessage) {
  struct Case {
    // The order is donor density, permittivity, diffusion potential and area, then the sweep's end
    // voltage, then the two curve selections. One selected curve is enough; with none the last
    // message appears. A diffusion potential equal to the end voltage is accepted, as the 0.59
    // case shows.
    StartTexts texts;
    std::string expected;
  } cases[] = {
      {{{"1E15", "10", "0.6", "1E-6"}, "0.59", {true, true}}, kAccepted},
      {{{" 5 ", "10", "0.6", "1"}, "0.59", {true, false}}, kAccepted},
      {{{"", "10", "0.6", "1"}, "0.59", {true, true}}, "ドナー密度が正しくありません"},
      {{{"0", "10", "0.6", "1"}, "0.59", {true, true}}, "ドナー密度が正しくありません"},
      {{{"-1", "10", "0.6", "1"}, "0.59", {true, true}}, "ドナー密度が正しくありません"},
      {{{".", "10", "0.6", "1"}, "0.59", {true, true}}, "ドナー密度が正しくありません"},
      {{{"abc", "10", "0.6", "1"}, "0.59", {true, true}}, "'abc' は浮動小数点数ではありません."},
      {{{"1", "-0", "0.6", "1"}, "0.59", {true, true}}, "半導体の比誘電率が正しくありません"},
      {{{"1", "x", "0.6", "1"}, "0.59", {true, true}}, "'x' は浮動小数点数ではありません."},
      {{{"1", "1", "", "1"}, "0.59", {true, true}}, "拡散電位が正しくありません"},
      // No numeric test on Vd of its own: -5 passes check 3 and fails check 4,
      // which brings up the sweep settings before the area is looked at.
      {{{"1", "1", "-5", "bad"}, "0.59", {false, false}},
       "拡散電位が測定終了電圧よりも低いため計算できません。 +settings"},
      {{{"1", "1", "0.59", "1"}, "0.59", {true, true}}, kAccepted},
      {{{"1", "1", "v", "1"}, "", {true, true}}, "'v' は浮動小数点数ではありません."},
      {{{"1", "1", "0.6", "1"}, "", {true, true}}, "'' は浮動小数点数ではありません."},
      {{{"1", "1", "0.6", ""}, "0.59", {true, true}}, "電極面積が正しくありません"},
      {{{"1", "1", "0.6", "1 mm"}, "0.59", {true, true}}, "'1 mm' は浮動小数点数ではありません."},
      {{{"1", "1", "0.6", "1"}, "0.59", {false, false}}, "描画したい特性を選んで下さい"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartOutcome(c.texts), c.expected) << c.texts.parameters.donor_density << "|"
                                                  << c.texts.parameters.diffusion_potential;
  }
}

std::string SweepOutcome(const SweepTexts& t) {
  try {
    const SweepCheck check = CheckSweepTexts(t, kDot);
    // An accepted sweep is present in the optional, and its absence means that message holds the
    // reason.
    return check.sweep ? kAccepted : std::string(check.message);
  } catch (const Error& e) {
    return ErrorBoxText(e.what());
  }
}

TEST(SweepCheck, FirstFailingCheckGivesItsMessage) {
  struct Case {
    // Start, end and step, in that order. With 0, 1 and 2 each number is valid alone, but the
    // first step would already pass the end, which has its own message.
    SweepTexts texts;
    std::string expected;
  } cases[] = {
      {{"-10", "0.59", "0.1"}, kAccepted},
      {{"-1E1", "5.9E-1", "1E-1"}, kAccepted},
      {{"0", "1", "1"}, kAccepted},  // start + step == end passes
      {{"", "1", "1"}, "測定開始電圧が正しくありません"},
      {{"1", "1", "1"}, "測定終了電圧が正しくありません"},
      {{"2", "1", "1"}, "測定終了電圧が正しくありません"},
      {{"abc", "", "1"}, "測定終了電圧が正しくありません"},  // end is looked at first
      {{"abc", "1", "1"}, "'abc' は浮動小数点数ではありません."},
      {{"0", "e", "1"}, "'e' は浮動小数点数ではありません."},
      {{"0", " ", "1"}, "' ' は浮動小数点数ではありません."},  // blanks are not empty
      {{"-10", "0.59", "0"}, "増分値が正しくありません"},
      {{"-10", "0.59", "-0"}, "増分値が正しくありません"},
      {{"-10", "0.59", "0.0"}, "増分値が正しくありません"},
      {{"-10", "0.59", "-0.1"}, "増分値が正しくありません"},
      {{"-10", "0.59", ""}, "増分値が正しくありません"},
      {{"-10", "0.59", "abc"}, "'abc' は浮動小数点数ではありません."},
      {{"0", "1", "2"}, "変化電圧の設定が正しくありません"},
      // 0.49 + 0.1 is exactly above the double nearest 0.59 in extended
      // precision, though the sum rounded to double is not.
      {{"0.49", "0.59", "0.1"}, "変化電圧の設定が正しくありません"},
      {{"0", "10000000", "1"}, kAccepted},
      {{"0", "10000000.5", "1"}, "測定点の数が多すぎます"},
      {{"0", "1E300", "1"}, "測定点の数が多すぎます"},
      // The voltage stops moving after the first point: one point, accepted.
      {{"1E20", "2E20", "1"}, kAccepted},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SweepOutcome(c.texts), c.expected)
        << c.texts.start << " " << c.texts.end << " " << c.texts.step;
  }
}

TEST(SweepCheck, CountsTheRunningSumNotTheNominalSteps) {
  // Points are counted while the running sum is below the end. From 0 to 1 by 0.5 that is 0 and
  // 0.5, so 2 and not 3. From -10 by 0.1 the 106th point is about 0.5 and the next, about 0.6,
  // lies past 0.59. At 1e20 adding 1 changes nothing in a double, so the count is 1. An end of 1e7
  // + 0.5 admits one point more than 1e7 does.
  struct Case {
    double start, end, step;
    std::size_t expected;
  } cases[] = {
      {-10, 0.59, 0.1, 106},
      {0, 1, 0.5, 2},
      {1e20, 2e20, 1, 1},
      {0, 1e7, 1, 10'000'000},
      {0, 1e7 + 0.5, 1, 10'000'001},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SweepPointCount({c.start, c.end, c.step}, kMaxSweepPoints), c.expected) << c.end;
  }
}

TEST(StartChecks, PassingGivesTheCheckedNumbers) {
  // A negative diffusion potential passes here because -2 is still above the end voltage of -3.
  // Blanks around a number, an exponent and a missing leading zero are accepted too.
  const StartCheck check = CheckStartTexts({{" 5 ", "1E1", "-2", ".5"}, "-3", {}}, kDot);
  ASSERT_TRUE(check.passed());
  EXPECT_EQ(check.parameters->donor_density, 5);
  EXPECT_EQ(check.parameters->permittivity, 10);
  EXPECT_EQ(check.parameters->diffusion_potential, -2);
  EXPECT_EQ(check.parameters->electrode_area, 0.5);
}

TEST(SweepCheck, AcceptingGivesTheCheckedSweep) {
  const SweepCheck check = CheckSweepTexts({"-1E1", "0,59", "0,1"}, NumberFormat{','});
  ASSERT_TRUE(check.sweep);
  EXPECT_EQ(check.sweep->start, -10);
  // Exact equality: "0,59" with a decimal comma must give the same double as the literal 0.59.
  EXPECT_EQ(check.sweep->end, 0.59);
  EXPECT_EQ(check.sweep->step, 0.1);
}

TEST(SweepCheck, DefaultTextsFollowTheFieldsDecimalSeparator) {
  EXPECT_EQ(DefaultSweepTexts(NumberFormat{'.'}), (SweepTexts{"-10", "0.59", "0.1"}));
  EXPECT_EQ(DefaultSweepTexts(NumberFormat{','}), (SweepTexts{"-10", "0,59", "0,1"}));
  // The defaults must themselves pass the check when read back with the same separator that wrote
  // them.
  EXPECT_TRUE(CheckSweepTexts(DefaultSweepTexts(NumberFormat{','}), NumberFormat{','}).sweep);
}

}  // namespace
}  // namespace tomvela
