// SPDX-License-Identifier: GPL-3.0-or-later
// The largest series resistance a set of impedance points allows: the
// smallest Re Z, the guard that refuses more, and the estimate.
#include <gtest/gtest.h>

#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/analysis.h"
#include "core/errors/errors.h"

namespace tomvela::analysis {
namespace {

using Z = std::complex<double>;

std::string CheckError(double rs, const std::vector<Z>& z) {
  try {
    CheckSeriesResistance(rs, z);
  } catch (const Error& e) {
    return e.what();
  }
  return "";
}

TEST(SeriesResistance, SmallestRealPartBoundsRs) {
  const double nan = std::nan("");
  struct Case {
    const char* what;
    std::vector<Z> z;
    std::optional<double> bound;
    std::size_t at;
  } cases[] = {
      {"smallest Re Z, wherever it is",
       {{1300, -4000}, {1234.5678, -5000}, {2000, -1}},
       1234.5678,
       1},
      {"points without a finite Re Z passed over", {{nan, -1}, {500, -9}}, 500, 1},
      {"a negative conductance as measured", {{100, -9}, {-5, -100}}, -5, 1},
      {"no point", {}, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto bound = LargestSeriesResistance(c.z);
    ASSERT_EQ(bound.has_value(), c.bound.has_value());
    if (bound) {
      EXPECT_EQ(bound->ohm, *c.bound);
      EXPECT_EQ(bound->index, c.at);
    }
  }
}

TEST(SeriesResistance, GuardRefusesMoreThanTheSmallestRealPart) {
  const std::vector<Z> z = {{1300, -4000}, {1234.5678, -5000}};
  EXPECT_EQ(CheckError(0, z), "");
  EXPECT_EQ(CheckError(1000, z), "");
  EXPECT_EQ(CheckError(1234.5678, z), "");  // G behind it exactly 0 at one point
  // The bound shown is rounded down, so that typing it back passes.
  EXPECT_EQ(CheckError(3000, z),
            "直列抵抗 Rs 3000 Ω が測定点の Re Z の最小 1234.56 Ω を超えるため、補正したコンダクタ"
            "ンスが負になります (エネルギーを出す素子になります)。データが許す Rs は 1234.56 Ω "
            "以下です");
  EXPECT_EQ(CheckError(1234.56, z), "");
  EXPECT_NE(CheckError(1234.57, z), "");
  // Within a rounding of Re Z is Re Z, and just below 1000 shows as 999.999.
  const std::vector<Z> rounded = {{999.9999999999999, -1591.5}};
  EXPECT_EQ(CheckError(1000, rounded), "");
  EXPECT_NE(CheckError(1000.001, rounded).find("999.999 Ω 以下"), std::string::npos);

  // A point that already gives energy allows no Rs at all, but Rs 0 removes nothing.
  const std::vector<Z> negative = {{1300, -4000}, {-5, -100}};
  EXPECT_EQ(CheckError(0, negative), "");
  EXPECT_EQ(CheckError(1, negative),
            "測定したコンダクタンスが負の点 (Re Z < 0) があるため直列抵抗を補正できません "
            "(受動素子のコンダクタンスは負になりません)");
}

TEST(SeriesResistance, EstimateIsTheBoundOrRefused) {
  EXPECT_EQ(EstimateSeriesResistance(std::vector<Z>{{1300, -4000}, {1234.5678, -5000}}), 1234.5678);
  EXPECT_EQ(EstimateSeriesResistance(std::vector<Z>{{0, -4000}}), 0);  // lossless: nothing
  EXPECT_THROW(EstimateSeriesResistance(std::vector<Z>{{-5, -100}}), Error);
  EXPECT_THROW(EstimateSeriesResistance(std::vector<Z>{}), Error);
}

}  // namespace
}  // namespace tomvela::analysis
