// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/overlays/measured_overlay.h"

#include <gtest/gtest.h>

#include <vector>

namespace tomvela {
namespace {

// A profile comes in voltage order, which is depth order reversed, or
// unordered when noisy; the chart draws it in depth order.
TEST(ProfileContainerTest, PointsAreInDepthOrderWhateverTheirOrder) {
  struct Case {
    const char* name;
    std::vector<double> depth, density;
  };
  const Case cases[] = {
      {"in order", {0.1, 0.2, 0.3}, {1e16, 2e16, 3e16}},
      {"reversed", {0.3, 0.2, 0.1}, {3e16, 2e16, 1e16}},
      {"unordered", {0.2, 0.3, 0.1}, {2e16, 3e16, 1e16}},
      {"a density too many", {0.3, 0.2, 0.1}, {3e16, 2e16, 1e16, 9e16}},
  };
  for (const Case& c : cases) {
    const auto data = MakeProfileContainer(c.depth, c.density);
    ASSERT_EQ(data->size(), 3) << c.name;
    for (int i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(data->at(i)->key, 0.1 * (i + 1)) << c.name;
      EXPECT_DOUBLE_EQ(data->at(i)->value, 1e16 * (i + 1)) << c.name;
    }
  }
}

// The marks follow their points into the container's depth order.
TEST(ProfileContainerTest, MarkedPointsAreFoundInDepthOrder) {
  struct Case {
    std::vector<double> depth;
    std::vector<bool> marks;
    QCPDataSelection expected;
  };
  const Case cases[] = {
      {{0.1, 0.2, 0.3}, {true, false, false}, QCPDataSelection(QCPDataRange(0, 1))},
      {{0.3, 0.2, 0.1}, {false, true, true}, QCPDataSelection(QCPDataRange(0, 2))},
      {{0.2, 0.3, 0.1}, {false, true, false}, QCPDataSelection(QCPDataRange(2, 3))},
      {{0.1, 0.2, 0.3}, {false, false, false}, QCPDataSelection()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MarkedProfilePoints(c.depth, c.marks), c.expected) << c.depth[0];
  }
}

}  // namespace
}  // namespace tomvela
