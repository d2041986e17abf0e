// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers beyond the range of a double in a data file: below the smallest
// they read as zero, above the largest the read fails, except up to the
// largest double as the program writes it, 1.79769313486232E308, which reads
// as the largest double. Where the value lies is set by the digits and the
// exponent together, so neither the exponent's sign nor its absence tells it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/files/files.h"

namespace tomvela {
namespace {

TEST(ReadDataFileHead, OutOfRangeIsDecidedByDigitsAndExponentTogether) {
  constexpr double kMax = std::numeric_limits<double>::max();
  const std::string zeros(400, '0');
  struct Case {
    std::string number;         // the permittivity line
    std::optional<double> read;  // nullopt: the read fails
  } cases[] = {
      {"0." + zeros + "1", 0.0},             // 1E-401 written out
      {"-0." + zeros + "1e5", -0.0},         // 1E-396, with a positive exponent
      {"1" + zeros, std::nullopt},           // 1E400 written out
      {"1" + zeros + "e-10", std::nullopt},  // 1E390, with a negative exponent
      {"1.79769313486232E308", kMax},
      {"-1.79769313486232E308", -kMax},
      {"179769313486232" + std::string(294, '0'), kMax},
      {"0.0179769313486232e310", kMax},
      {"1.797693134862320" + zeros + "1E308", std::nullopt},
      {"-1.79769313486233E308", std::nullopt},
  };
  for (const Case& c : cases) {
    const DataFileHead head = ParseDataFileHead("0\n1E15\n" + c.number + "\n0.6\n1E-6\n");
    ASSERT_TRUE(head.parameters) << c.number;
    const std::array<double, 4>& p = *head.parameters;
    if (c.read) {
      EXPECT_EQ(p[1], *c.read) << c.number;
      EXPECT_EQ(std::signbit(p[1]), std::signbit(*c.read)) << c.number;
      EXPECT_EQ(p[2], 0.6) << c.number;
    } else {
      // The failed read sticks: the donor density stays in every later field.
      EXPECT_EQ(p, (std::array<double, 4>{1e15, 1e15, 1e15, 1e15})) << c.number;
    }
  }
}

}  // namespace
}  // namespace tomvela
