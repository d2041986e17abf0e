// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "core/text/text.h"

namespace tomvela {
namespace {

// The two styles differ where scientific is shorter but %g keeps fixed
// (500000), and for large values (fixed runs on as zeros in kShortest).
TEST(ShortestNumber, WritesEachStyle) {
  struct Case {
    double value;
    std::string shortest;
    std::string general;
  };
  const Case cases[] = {
      {0.1, "0.1", "0.1"},
      {-9.9, "-9.9", "-9.9"},
      {100, "100", "100"},
      {500000, "5e+05", "500000"},
      {123456, "123456", "123456"},
      {1e16, "1e+16", "1e+16"},
      {1e-05, "1e-05", "1e-05"},
      {1.4946304695367518e21, "1494630469536751812608", "1.4946304695367518e+21"},
      {-1.7976931348623157e308, "-1.7976931348623157e+308", "-1.7976931348623157e+308"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortest);
    EXPECT_EQ(ShortestNumber(c.value), c.shortest);
    EXPECT_EQ(ShortestNumber(c.value, NumberStyle::kGeneral), c.general);
    EXPECT_EQ(std::stod(c.shortest), c.value);
    EXPECT_EQ(std::stod(c.general), c.value);
  }
}

}  // namespace
}  // namespace tomvela
