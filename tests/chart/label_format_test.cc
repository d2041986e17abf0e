// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/label_format.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace tomvela {
namespace {

// Shared by the scientific and the fixed tables; expected is the whole label, compared exactly.
struct Case {
  double value;
  const char* expected;
};

// The number is scaled to two digits before the point, so the exponent is one less than in the
// usual form: 1.25e9 becomes 12.5E8. Rounding can undo the scaling: 9.99996e-17 is 99.9996E-18,
// which rounds to 100 and has to be scaled again to 10E-17.
TEST(ScientificLabel, TwoIntegerDigitsUpToThreeDecimals) {
  const Case cases[] = {
      {1.5e-29,              "15E-30"},
      {1e-17,                "10E-18"},
      {2.5e-10,              "25E-11"},
      {5e-11,                "50E-12"},
      {1.25e9,               "12.5E8"},
      {1.2345e-16,           "12.345E-17"},
      {1.23456e-16,          "12.346E-17"},   // rounded to five digits
      {9.99996e-17,          "10E-17"},       // rounding carries into the exponent
      {99.9996,              "10E1"},
      {12,                   "12E0"},
      {1,                    "10E-1"},
      {0.1,                  "10E-2"},
      {3.0000000000000004e-17, "30E-18"},     // a step sum's last-bit error
      {-2.5e-17,             "-25E-18"},
      {1e300,                "10E299"},
      {std::numeric_limits<double>::denorm_min(), "49.407E-325"},
      {0.0,                  "0"},
      {-0.0,                 "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatScientificLabel(c.value), c.expected) << c.value;
  }
}

// Rounding comes before both the grouping and the sign: 999.9996 becomes 1000 and only then needs
// a comma, and -0.0004 becomes zero and loses its minus.
TEST(FixedLabel, RoundedToThreeDecimalsAndGroupedByThrees) {
  const Case cases[] = {
      {0.5,           "0.5"},
      {-10,           "-10"},
      {0,             "0"},
      {-0.0,          "0"},
      {-0.0004,       "0"},        // rounds to zero: no "-0"
      {0.0004,        "0"},
      {0.0005,        "0.001"},
      {-9.5,          "-9.5"},
      {-1.4999999999999996, "-1.5"},
      {0.30000000000000004, "0.3"},
      {2.0004,        "2"},
      {999.9996,      "1,000"},
      {1234.5678,     "1,234.568"},
      {-1234.5,       "-1,234.5"},
      {123456,        "123,456"},
      {1234567,       "1,234,567"},
      {1e15,          "1,000,000,000,000,000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixedLabel(c.value), c.expected) << c.value;
  }
}

// The decimal separator is given first, then the one between groups. The narrow space takes
// several bytes in UTF-8, so a separator is a string and not one char. Scientific labels use only
// the decimal one, having just two integer digits.
TEST(Labels, UseTheSeparatorsGiven) {
  const LabelSeparators german{",", "."};
  const LabelSeparators french{",", "\u202f"};
  EXPECT_EQ(FormatFixedLabel(1234.5, german), "1.234,5");
  EXPECT_EQ(FormatFixedLabel(-1234567.25, french), "-1\u202f234\u202f567,25");
  EXPECT_EQ(FormatFixedLabel(123, german), "123");
  EXPECT_EQ(FormatScientificLabel(1.25e-29, german), "12,5E-30");
  EXPECT_EQ(FormatScientificLabel(1.5e-29, german), "15E-30");
}

// These have no digits to scale or group, so the label is a bare word, with the sign kept for
// infinity.
TEST(Labels, NonFiniteValues) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(FormatScientificLabel(inf), "INF");
  EXPECT_EQ(FormatScientificLabel(-inf), "-INF");
  EXPECT_EQ(FormatFixedLabel(nan), "NAN");
}

}  // namespace
}  // namespace tomvela
