// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace tomvela {
namespace {

// The i-th voltage (from 1) of the default sweep, made as the run makes it:
// -10, then 0.1 added to the running sum.
double DefaultSweep(int i) {
  double v = -10;
  for (int k = 1; k < i; ++k) v += 0.1;
  return v;
}

std::string Exact(double value, NumberFormat format = {}) {
  char text[kMaxGeneralFloatChars];
  return std::string(text, FormatGeneralExactTo(text, value, format));
}

struct Case {
  double value;
  const char* text;
};

template <std::size_t N>
void ExpectTexts(const Case (&cases)[N], NumberFormat format = {}) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatGeneral(c.value, format), c.text);
    EXPECT_EQ(Exact(c.value, format), c.text);
  }
}

TEST(FormatGeneral, WorkedExamples) {
  const Case cases[] = {
      {1e15,                "1E15"},
      {1e9,                 "1000000000"},
      {123456789012345,     "123456789012345"},
      {10,                  "10"},
      {0.6,                 "0.6"},
      {0.0001,              "0.0001"},
      {0.00001,             "1E-5"},
      {1e-12,               "1E-12"},
      {8.854e-12,           "8.854E-12"},
      {-10,                 "-10"},
      {DefaultSweep(16),    "-8.50000000000001"},        // -8.500000000000005
      {DefaultSweep(101),   "-1.87905246917808E-14"},
      {DefaultSweep(106),   "0.499999999999981"},        // 0.49999999999998124
  };
  ExpectTexts(cases);
}

// The 16th digit decides, as it stands in the 18-digit rounding: neither the
// exact value nor its shortest text rounded half-up gives these.
TEST(FormatGeneral, RoundsTheEighteenDigitsHalfUp) {
  const Case cases[] = {
      {0.1927513907277775,   "0.192751390727778"},   // ...7774996 -> ...777500
      {DefaultSweep(167),    "6.59999999999997"},    // 6.599999999999975 is ...9747
      {DefaultSweep(237),    "13.5999999999999"},    // 13.59999999999995 is ...99499
      {1.0 / 3,              "0.333333333333333"},
      {2.0 / 3,              "0.666666666666667"},
      {123456789012345.6,    "123456789012346"},
      {-2.5e-17,             "-2.5E-17"},
  };
  ExpectTexts(cases);
}

// Rounding up to a power of ten moves the value into the next decade, and
// maybe from one notation to the other.
TEST(FormatGeneral, CarriesIntoTheNextDecade) {
  const Case cases[] = {
      {999999999999999.4,       "999999999999999"},
      {999999999999999.5,       "1E15"},
      {99999999999999.94,       "99999999999999.9"},
      {99999999999999.95,       "100000000000000"},
      {9.999999999999994e-5,    "9.99999999999999E-5"},
      {9.999999999999995e-5,    "0.0001"},
      {-9.999999999999999e-5,   "-0.0001"},
      {9.999999999999994e22,    "9.99999999999999E22"},
      {1e23,                    "1E23"},   // the double is 9.99999999999999991611E22
  };
  ExpectTexts(cases);
}

TEST(FormatGeneral, LaysOutFixedAndExponentNotation) {
  const Case cases[] = {
      {1e16,                     "1E16"},
      {1234567890123456,         "1.23456789012346E15"},
      {1e14,                     "100000000000000"},
      {1234.5,                   "1234.5"},
      {0.001,                    "0.001"},
      {0.000123456789012345678,  "0.000123456789012346"},
      {1.5e-5,                   "1.5E-5"},
      {1e21,                     "1E21"},
      {1e100,                    "1E100"},
      {1.5e-100,                 "1.5E-100"},
      {3.3e45,                   "3.3E45"},
      {1.602e-19,                "1.602E-19"},
      {0.0,                      "0"},
      {-0.0,                     "0"},
      {std::numeric_limits<double>::denorm_min(),  "4.94065645841247E-324"},
      {std::numeric_limits<double>::min(),         "2.2250738585072E-308"},
      {std::numeric_limits<double>::max(),         "1.79769313486232E308"},
      {-std::numeric_limits<double>::max(),        "-1.79769313486232E308"},
      {std::numeric_limits<double>::infinity(),    "INF"},
      {-std::numeric_limits<double>::infinity(),   "-INF"},
      {std::numeric_limits<double>::quiet_NaN(),   "NAN"},
  };
  ExpectTexts(cases);
}

TEST(FormatGeneral, WritesTheGivenDecimalSeparator) {
  const Case cases[] = {
      {0.6,               "0,6"},
      {0.0001,            "0,0001"},
      {1234.5,            "1234,5"},
      {1e9,               "1000000000"},
      {8.854e-12,         "8,854E-12"},
      {1e-12,             "1E-12"},
      {DefaultSweep(16),  "-8,50000000000001"},
  };
  ExpectTexts(cases, NumberFormat{','});
}

// The text is stored 16 bytes at a time: nothing may land past the
// kMaxGeneralFloatChars bytes, whatever the layout.
TEST(FormatGeneralTo, StaysInsideItsBuffer) {
  const Case cases[] = {
      {-1.23456789012345e-100,  "-1.23456789012345E-100"},   // the longest text
      {-0.000123456789012345,   "-0.000123456789012345"},
      {-1.23456789012345,       "-1.23456789012345"},
      {-12345678901234.5,       "-12345678901234.5"},
      {-123456789012345,        "-123456789012345"},
      {-1e300,                  "-1E300"},
  };
  for (const Case& c : cases) {
    char buffer[kMaxGeneralFloatChars + 8];
    std::memset(buffer, '#', sizeof buffer);
    char* end = FormatGeneralTo(buffer, c.value);
    EXPECT_EQ(std::string(buffer, end), c.text);
    EXPECT_EQ(std::string(buffer + kMaxGeneralFloatChars, 8), "########") << c.text;
  }
}

// The fast rounding decides all but the values near a half by itself; it
// must give the exact way's text for every double. Differences are counted
// and the first few shown, so that one failing test does not flood the log.
class FastAgainstExact : public ::testing::Test {
 protected:
  void Check(double value) {
    char fast[kMaxGeneralFloatChars];
    char exact[kMaxGeneralFloatChars];
    const std::string_view fast_text(fast, static_cast<std::size_t>(FormatGeneralTo(fast, value) - fast));
    const std::string_view exact_text(exact,
                                      static_cast<std::size_t>(FormatGeneralExactTo(exact, value) - exact));
    if (fast_text == exact_text) return;
    if (++mismatches_ <= 10) {
      ADD_FAILURE() << "value " << std::bit_cast<std::uint64_t>(value) << " (bits): fast " << fast_text
                    << ", exact " << exact_text;
    }
  }
  void TearDown() override { EXPECT_EQ(mismatches_, 0); }

  std::mt19937_64 random_{20240611};

 private:
  int mismatches_ = 0;
};

TEST_F(FastAgainstExact, RandomBitPatterns) {
  for (int i = 0; i < 2'000'000; ++i) Check(std::bit_cast<double>(random_()));
  // Subnormals, which the bit patterns above rarely hit.
  for (int i = 0; i < 100'000; ++i) Check(std::bit_cast<double>(random_() >> (12 + i % 52)));
}

TEST_F(FastAgainstExact, RunningSumSweeps) {
  double v = -10;
  for (int i = 0; i < 1001; ++i, v += 0.1) Check(v);
  v = -1000;
  for (int i = 0; i < 1'000'001; ++i, v += 0.001) Check(v);
}

// Capacitances per area and their inverse squares, log-uniform.
TEST_F(FastAgainstExact, CapacitanceLikeValues) {
  std::uniform_real_distribution<double> c_power(-22, -17);
  std::uniform_real_distribution<double> inverse_square_power(33, 45);
  for (int i = 0; i < 200'000; ++i) {
    Check(std::pow(10.0, c_power(random_)));
    Check(std::pow(10.0, inverse_square_power(random_)));
  }
}

// Where the scaling sorts a value into its decade: the powers of ten, their
// neighbours, and the values that round up into the next decade.
TEST_F(FastAgainstExact, DecadeEdges) {
  for (int d = -324; d <= 308; ++d) {
    for (const char* mantissa : {"1", "9999999999999995", "99999999999999949999", "999999999999999499"}) {
      const std::string text = std::string(mantissa) + "e" + std::to_string(d);
      double value = 0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      Check(value);
      Check(std::nextafter(value, 0.0));
      Check(std::nextafter(value, std::numeric_limits<double>::infinity()));
    }
  }
}

}  // namespace
}  // namespace tomvela
