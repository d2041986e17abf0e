// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/errors/errors.h"

namespace tomvela {
namespace {

constexpr NumberFormat kDot{'.'};
constexpr NumberFormat kComma{','};

struct Case {
  std::string text;
  double value;
};

// Compares value and sign, so that -0 and 0 differ.
void ExpectReads(const Case& c, NumberFormat format = kDot) {
  SCOPED_TRACE("text: \"" + c.text + "\"");
  const ParseResult result = ParseFloat(c.text, format);
  ASSERT_TRUE(result);
  EXPECT_EQ(result.value, c.value);
  EXPECT_EQ(std::signbit(result.value), std::signbit(c.value));
}

void ExpectRejects(const std::string& text, NumberFormat format = kDot) {
  EXPECT_FALSE(ParseFloat(text, format)) << "text: \"" << text << "\"";
}

TEST(ParseFloat, AcceptsSignDigitsSeparatorExponentAndSpaces) {
  const Case cases[] = {
      {"0",           0.0},
      {"12",          12.0},
      {"  12.5  ",    12.5},
      {"+3",          3.0},
      {"-3",          -3.0},
      {".5",          0.5},
      {"5.",          5.0},
      {".",           0.0},
      {"-.",          -0.0},
      {"-0",          -0.0},
      {"+.e7",        0.0},
      {"007.250",     7.25},
      {"-1.23E-8",    -1.23e-8},
      {"1e3",         1000.0},
      {"1E+3",        1000.0},
      {"1E",          1.0},
      {"1E+",         1.0},
      {"1e- ",        1.0},
      {"2.5E0001",    25.0},
      {"1E-0000000000001", 0.1},
      {"0.1",         0.1},
  };
  for (const Case& c : cases) ExpectReads(c);
}

TEST(ParseFloat, RejectsEverythingElse) {
  const char* const texts[] = {
      "",    " ",    "+",     "-",      "E5",    "+E5",   "1 000", "1\t",  "\t1",
      "1,5", "1.2.3", "--1",  "+-1",    "1E+-5", "1E5.5", "1e 5",  "1 E5", "0x10",
      "inf", "nan",  "1d",    "1E5E5",  "１",    "1_000", "1.5\n",
  };
  for (const char* text : texts) ExpectRejects(text);
}

TEST(ParseFloat, TakesTheGivenDecimalSeparator) {
  ExpectReads({"1,5", 1.5}, kComma);
  ExpectReads({" -,25E1 ", -2.5}, kComma);
  ExpectReads({",", 0.0}, kComma);
  ExpectRejects("1.5", kComma);
  ExpectRejects("1,5", kDot);
}

// Exponent digits are taken while the exponent so far is below 500; a digit
// left after that makes the text invalid, whatever the value would be.
TEST(ParseFloat, StopsTakingExponentDigitsAt500) {
  ExpectReads({"0E499", 0.0});
  ExpectReads({"0E500", 0.0});
  ExpectReads({"0E0500", 0.0});    // 0, 05, 050, 500: all digits taken
  ExpectReads({"0E-4999", 0.0});   // 4, 49, 499, 4999
  ExpectReads({"1E-0499", 0.0});
  ExpectRejects("0E5000");         // 500 reached, one digit left
  ExpectRejects("0E49990");
  ExpectRejects("1E-5000");
  ExpectRejects("1E5000");
}

TEST(ParseFloat, OverflowIsInvalidAndUnderflowReadsZero) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kTrueMin = std::numeric_limits<double>::denorm_min();
  const Case cases[] = {
      {"1E308",                    1e308},
      {"1.7976931348623157E308",   kMax},
      {"-1.7976931348623158E308",  -kMax},  // still rounds down to the largest
      {"1E-400",                   0.0},
      {"-1E-400",                  -0.0},
      {"1E-500",                   0.0},
      {"4.9406564584124654E-324",  kTrueMin},
      {"2.4703282292062328E-324",  kTrueMin},  // just above half the smallest
      {"2.4703282292062327E-324",  0.0},       // just below it
      {"2.2250738585072011E-308",  2.225073858507201e-308},  // largest subnormal
      {"0.000005E-318",            kTrueMin},
  };
  for (const Case& c : cases) ExpectReads(c);

  const char* const too_large[] = {"1E309", "-1E309", "1E400", "1E500", "1E0500", "0.001E312"};
  for (const char* text : too_large) ExpectRejects(text);
  ExpectRejects("1" + std::string(400, '0'));
  ExpectRejects("-1" + std::string(400, '0') + ".5");
}

// The largest double as the program writes it, 1.79769313486232E308, is
// beyond it; up to that text a number reads as the largest double, past it
// the number is out of range as any other.
TEST(ParseFloat, ReadsTheLargestDoubleAsWrittenBackAsTheLargestDouble) {
  constexpr double kMax = std::numeric_limits<double>::max();
  const Case cases[] = {
      {"1.79769313486232E308",                   kMax},
      {"-1.79769313486232E308",                  -kMax},
      {"1.7976931348623159E308",                 kMax},
      {"1.797693134862320000E308",               kMax},
      {"0.000179769313486232E312",               kMax},
      {"179769313486232" + std::string(294, '0'), kMax},
      {"17976931348623.2E295",                   kMax},
  };
  for (const Case& c : cases) ExpectReads(c);
  for (const char* text : {"1.797693134862320001E308", "-1.79769313486233E308", "1.8E308",
                           "179769313486233E294"}) {
    ExpectRejects(text);
  }
  ExpectRejects("179769313486232" + std::string(294, '0') + ".001");
}

// Rounding to the nearest double must look at every digit, however many.
TEST(ParseFloat, RoundsManyDigitsCorrectly) {
  const std::string zeros(980, '0');
  const Case cases[] = {
      {"9007199254740993",                             9007199254740992.0},  // tie to even
      {"9007199254740993." + zeros + "1",              9007199254740994.0},
      {"9007199254740993" + zeros + "1E-981",          9007199254740994.0},
      {"1" + std::string(999, '0') + "E-999",          1.0},
      {"0." + std::string(999, '0') + "1E999",         0.1},
      // Halfway between 0.3 and the next double up, which has the even bits.
      {"0.3000000000000000166533453693773481063544750213623046875", 0.30000000000000004},
      {"0.3000000000000000166533453693773481063544750213623046874", 0.3},
      {"8.854E-12",                                    8.854e-12},
      {std::string(1000, '3') + "E-1000",              1.0 / 3.0},
  };
  for (const Case& c : cases) ExpectReads(c);
}

TEST(TextToFloat, ReturnsTheValueOrThrowsTheConversionErrorNamingTheText) {
  EXPECT_EQ(TextToFloat(" 8.854E-12 ", kDot), 8.854e-12);
  EXPECT_EQ(TextToFloat("0,6", kComma), 0.6);

  const char* const rejected[] = {"abc", "", " 1 000 ", "1E400"};
  for (const char* text : rejected) {
    try {
      TextToFloat(text, kDot);
      ADD_FAILURE() << "no error for \"" << text << "\"";
    } catch (const Error& error) {
      EXPECT_EQ(std::string(error.what()),
                "'" + std::string(text) + "' は浮動小数点数ではありません");
    }
  }
}

}  // namespace
}  // namespace tomvela
