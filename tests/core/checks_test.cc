// The Start checks and the sweep check: order, conversions and messages.
#include <gtest/gtest.h>

#include "core/error.h"
#include "core/settings_commands.h"
#include "core/start_checks.h"
#include "core/sweep_check.h"
#include "fake_views.h"

namespace tomvela {
namespace {

// Passed explicitly, so the decimal sign in these tests does not depend on the locale.
constexpr NumberFormat kDot{'.'};
// Stands for "no refusal" in the expected column, so it must differ from every real message.
const std::string kAccepted = "(run)";

// The outcome as one text: the message, "(run)", or the error box text.
std::string StartOutcome(const StartTexts& t) {
  try {
    StartCheck check = CheckStartTexts(t, kDot);
    if (check.passed) return kAccepted;
    // The suffix puts the request to open the settings window into the same text, so one
    // comparison covers both message and flag.
    return std::string(check.message) + (check.show_settings ? " +settings" : "");
  } catch (const Error& e) {
    // Text that is no number is thrown as an Error rather than returned as a refusal. Both kinds
    // end up as plain text here.
    return ErrorBoxText(e.what());
  }
}

// Rows with several bad fields fix the order of the checks. With Vd "v" and an empty end voltage,
// the error names 'v', so Vd is converted first. A lone "." counts as a bad density, not as a
// conversion error. The last two fields choose the plots: one true is enough, and both false is
// refused last.
TEST(StartChecks, FirstFailingCheckGivesItsMessage) {
  struct Case {
    StartTexts texts;
    std::string expected;
  } cases[] = {
      {{"1E15", "10", "0.6", "1E-6", "0.59", true, true}, kAccepted},
      {{" 5 ", "10", "0.6", "1", "0.59", true, false}, kAccepted},
      {{"", "10", "0.6", "1", "0.59", true, true}, "ドナー密度が正しくありません"},
      {{"0", "10", "0.6", "1", "0.59", true, true}, "ドナー密度が正しくありません"},
      {{"-1", "10", "0.6", "1", "0.59", true, true}, "ドナー密度が正しくありません"},
      {{".", "10", "0.6", "1", "0.59", true, true}, "ドナー密度が正しくありません"},
      {{"abc", "10", "0.6", "1", "0.59", true, true}, "'abc' は浮動小数点数ではありません."},
      {{"1", "-0", "0.6", "1", "0.59", true, true}, "半導体の比誘電率が正しくありません"},
      {{"1", "x", "0.6", "1", "0.59", true, true}, "'x' は浮動小数点数ではありません."},
      {{"1", "1", "", "1", "0.59", true, true}, "拡散電位が正しくありません"},
      // No numeric test on Vd of its own: -5 passes check 3 and fails check 4,
      // which brings up the settings window before Edit4 is looked at.
      {{"1", "1", "-5", "bad", "0.59", false, false},
       "拡散電位が測定終了電圧よりも低いため計算できません。 +settings"},
      {{"1", "1", "0.59", "1", "0.59", true, true}, kAccepted},
      {{"1", "1", "v", "1", "", true, true}, "'v' は浮動小数点数ではありません."},
      {{"1", "1", "0.6", "1", "", true, true}, "'' は浮動小数点数ではありません."},
      {{"1", "1", "0.6", "", "0.59", true, true}, "電極面積が正しくありません"},
      {{"1", "1", "0.6", "1 mm", "0.59", true, true}, "'1 mm' は浮動小数点数ではありません."},
      {{"1", "1", "0.6", "1", "0.59", false, false}, "描画したい特性を選んで下さい"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartOutcome(c.texts), c.expected) << c.texts.donor_density << "|"
                                                  << c.texts.diffusion_potential;
  }
}

std::string SweepOutcome(const SweepTexts& t) {
  try {
    // An empty optional means accepted; otherwise it holds the refusal message.
    auto refusal = CheckSweepTexts(t, kDot);
    return refusal ? std::string(*refusal) : kAccepted;
  } catch (const Error& e) {
    return ErrorBoxText(e.what());
  }
}

// The rows run through the end voltage, the start, the order of the two, the step and finally the
// number of points. With start 0, end 1 and step 2 the first step already overshoots. From 0 in
// steps of 1, an end of 10000000 gives ten million points and passes, while 10000000.5 gives one
// more and is refused.
TEST(SweepCheck, FirstFailingCheckGivesItsMessage) {
  struct Case {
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

// The end voltage itself is not counted: 0 to 1 by 0.5 gives the points 0 and 0.5. From -10 to
// 0.59 by 0.1 the last point is about 0.5, which makes 106. At 1e20 neighbouring doubles are 16384
// apart, so adding 1 changes nothing and the count stays at 1.
TEST(SweepCheck, CountsTheRunningSumNotTheNominalSteps) {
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
    EXPECT_EQ(SweepPointCount(c.start, c.end, c.step, kMaxSweepPoints), c.expected) << c.end;
  }
}

TEST(SetSweepSettings, AcceptingHidesTheWindowAndSetsTheFlag) {
  std::vector<std::string> journal;
  testing::FakeSettings settings(journal);
  // Set first so that the hiding checked below is a real change. The sweep texts are the defaults
  // of the fake, which have to pass the check.
  settings.visible = true;
  EXPECT_TRUE(SetSweepSettings(settings, kDot));
  EXPECT_EQ(settings.flag, "1");
  EXPECT_FALSE(settings.visible);
}

TEST(SetSweepSettings, RefusingShowsTheMessageThenTheWindow) {
  std::vector<std::string> journal;
  testing::FakeSettings settings(journal);
  settings.start = "";
  EXPECT_FALSE(SetSweepSettings(settings, kDot));
  EXPECT_EQ(settings.flag, "0");
  // Comparing the whole journal fixes the order, message before window, and rules out any further
  // recorded event.
  EXPECT_EQ(journal, (std::vector<std::string>{"message 測定開始電圧が正しくありません",
                                               "settings shown"}));
}

TEST(SetSweepSettings, ConversionErrorLeavesFlagZeroAndVisibilityAlone) {
  std::vector<std::string> journal;
  testing::FakeSettings settings(journal);
  // Starts at "1" so that the "0" below proves the flag is cleared before the conversion throws.
  settings.flag = "1";
  settings.start = "abc";
  // The end must not be empty, because an empty end is refused with a message before "abc" is
  // converted, and nothing would be thrown.
  settings.end = "1";
  EXPECT_THROW(SetSweepSettings(settings, kDot), Error);
  EXPECT_EQ(settings.flag, "0");
  // The error leaves SetSweepSettings with neither a message nor the window shown, so reporting it
  // is up to the caller.
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace tomvela
