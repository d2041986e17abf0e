// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/characteristic/step_down_ticker.h"

#include <vector>

#include <gtest/gtest.h>

namespace tomvela {
namespace {

struct Case {
  double lower, upper, step;
  bool round_first;
  std::vector<double> expected;
};

TEST(StepDownLabels, CountDownFromTheFirstLabelToTheMinimum) {
  const Case cases[] = {
      {0, 10, 2, true, {10, 8, 6, 4, 2, 0}},
      {0, 9.5, 2, true, {8, 6, 4, 2, 0}},
      {0, 2.66e-10, 5e-11, true, {2.5e-10, 2e-10, 1.5e-10, 1e-10, 5e-11, 0}},
      {-10, 0.5, 2, true, {0, -2, -4, -6, -8, -10}},
      {-10, 0.5, 2, false, {0.5, -1.5, -3.5, -5.5, -7.5, -9.5}},
      {-10, -3, 2, true, {-4, -6, -8, -10}},           // floor, not truncation
      {0, 0.3, 0.1, true, {0.3, 0.2, 0.1, 0}},          // 0.3 / 0.1 < 3 in doubles
      {-0.3, 0, 0.1, true, {0, -0.1, -0.2, -0.3}},      // the minimum is kept
      {0.25, 0.75, 1, true, {}},                         // no multiple inside
      {0, 1, 0, true, {}},
      {1, 0, 0.5, true, {}},
  };
  for (const Case& c : cases) {
    const std::vector<double> labels =
        StepDownLabels(c.lower, c.upper, c.step, c.round_first);
    ASSERT_EQ(labels.size(), c.expected.size()) << c.lower << ".." << c.upper;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      EXPECT_NEAR(labels[i], c.expected[i], c.step * 1e-9)
          << c.lower << ".." << c.upper << " label " << i;
    }
  }
}

TEST(StepDownLabels, EachLabelIsThePreviousMinusTheStep) {
  // Not re-rounded to multiples: the step's own error shows, and a value that
  // should be zero is exactly zero.
  const std::vector<double> labels = StepDownLabels(0, 0.7, 0.1, true);
  ASSERT_EQ(labels.size(), 8u);
  double expected = labels.front();
  for (std::size_t i = 1; i + 1 < labels.size(); ++i) {
    expected -= 0.1;
    EXPECT_EQ(labels[i], expected);
  }
  EXPECT_EQ(labels.back(), 0.0);
}

}  // namespace
}  // namespace tomvela
