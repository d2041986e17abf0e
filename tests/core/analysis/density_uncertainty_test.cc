// SPDX-License-Identifier: GPL-3.0-or-later
// N's uncertainty budget beside the fit's statistical σ: the area's share
// 2 f N and the range sensitivity, checked against refits made here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "analyze_one.h"
#include "core/analysis/analysis.h"
#include "core/errors/errors.h"
#include "synthetic_curves.h"

namespace tomvela::analysis {
namespace {

using namespace testing;

// N [cm⁻³] from a least-squares slope of 1/c² over v[first, last).
double RefitDensity(const std::vector<double>& v, const std::vector<double>& inv_c2,
                    std::size_t first, std::size_t last, double es) {
  double mx = 0, my = 0;
  for (std::size_t i = first; i < last; ++i) mx += v[i], my += inv_c2[i];
  const double n = static_cast<double>(last - first);
  mx /= n;
  my /= n;
  double sxx = 0, sxy = 0;
  for (std::size_t i = first; i < last; ++i) {
    sxx += (v[i] - mx) * (v[i] - mx);
    sxy += (v[i] - mx) * (inv_c2[i] - my);
  }
  return 2 / (kQ * kE0 * es * std::fabs(sxy / sxx)) / 1e6;
}

TEST(DensityUncertainty, AreaShareIsTwiceTheRelativeAreaError) {
  const Junction j;  // Si 1e16 cm⁻³
  struct Case {
    const char* what;
    std::optional<double> fraction;
    bool per_area;
    std::optional<double> expected;  // over N
  } cases[] = {
      {"5 %", 0.05, false, 0.1},
      {"0", 0.0, false, 0.0},
      {"not given", std::nullopt, false, std::nullopt},
      {"per area", 0.05, true, std::nullopt},
  };
  for (const Case& c : cases) {
    MeasuredCurve curve = UniformCurve(j, Voltages(-10, 0, 0.1));
    if (c.per_area) {
      for (double& cap : curve.capacitance) cap /= j.area_mm2 * 1e-6;
      curve.per_area = true;
    }
    const CurveAnalysis a =
        AnalyzeOne(curve, {.permittivity = j.es, .area_mm2 = j.area_mm2, .area_sigma = c.fraction});
    ASSERT_EQ(a.nd_sigma_area_cm3.has_value(), c.expected.has_value()) << c.what;
    if (c.expected) {
      EXPECT_NEAR(*a.nd_sigma_area_cm3, *c.expected * 1e16, 1e16 * 1e-7) << c.what;
    }
  }
  for (double refused : {1.0, -0.01, std::nan("")}) {
    EXPECT_THROW(AnalyzeOne(UniformCurve(j, Voltages(-10, 0, 0.1)),
                            {.permittivity = j.es, .area_mm2 = j.area_mm2, .area_sigma = refused}),
                 Error)
        << refused;
  }
}

// On exact uniform data every shifted range gives the same N.
TEST(DensityUncertainty, RangeSensitivityOfUniformDataIsZero) {
  const Junction j;
  struct Case {
    const char* what;
    std::optional<double> from, to;  // none: automatic (every point)
  } cases[] = {{"inside the data", -8, -2}, {"automatic, all points", {}, {}}};
  for (const Case& c : cases) {
    const CurveAnalysis a =
        AnalyzeOne(UniformCurve(j, Voltages(-10, 0, 0.1)),
                   {.permittivity = j.es, .area_mm2 = j.area_mm2, .from_v = c.from, .to_v = c.to});
    ASSERT_TRUE(a.nd_sigma_range_cm3) << c.what;
    EXPECT_LT(*a.nd_sigma_range_cm3 / a.fit.nd_cm3, 1e-9) << c.what;
  }
}

// N 5e12 cm⁻³ down to 30 µm, 7.5e12 below, es 11.9, Vbi 0.6 V: a range across
// the step, whose N depends on where it ends.
TEST(DensityUncertainty, RangeSensitivityIsTheLargestChangeOverShiftedRefits) {
  const double es = 11.9, vbi = 0.6, n1 = 5e18, n2 = 7.5e18, w1 = 30e-6, e = kE0 * es;
  MeasuredCurve curve;
  curve.per_area = true;
  std::vector<double> inv_c2;
  for (double v : Voltages(-6, 0, 0.1)) {
    const double shallow = 2 * e * (vbi - v) / (kQ * n1);
    const double w = shallow <= w1 * w1
                         ? std::sqrt(shallow)
                         : std::sqrt((2 * e * (vbi - v) / kQ - n1 * w1 * w1) / n2 + w1 * w1);
    curve.voltage.push_back(v);
    curve.capacitance.push_back(e / w);
    inv_c2.push_back(w * w / (e * e));
  }
  const std::vector<double>& v = curve.voltage;
  const std::size_t first = 20, last = 41;  // -4 .. -2 V, the step at -2.82 V
  const CurveAnalysis a =
      AnalyzeOne(curve, {.permittivity = es, .from_v = v[first], .to_v = v[last - 1]});
  ASSERT_EQ(a.range.first, first);
  ASSERT_EQ(a.range.last, last);
  const double n = RefitDensity(v, inv_c2, first, last, es);
  const std::size_t ranges[][2] = {
      {first - 2, last}, {first + 2, last}, {first, last + 2}, {first, last - 2}};
  double expected = 0;
  for (const auto& [from, to] : ranges)
    expected = std::max(expected, std::fabs(RefitDensity(v, inv_c2, from, to, es) - n));
  EXPECT_GT(expected / n, 1e-3) << "the step moves N";
  ASSERT_TRUE(a.nd_sigma_range_cm3);
  EXPECT_NEAR(*a.nd_sigma_range_cm3 / expected, 1, 1e-9);
}

TEST(DensityUncertainty, NoRangeSensitivityWhenNoShiftedRangeFits) {
  const Junction j;
  // Four points, all fitted: no point outside, two left after moving in.
  const CurveAnalysis a = AnalyzeOne(UniformCurve(j, Voltages(-3, 0, 1)),
                                     {.permittivity = j.es, .area_mm2 = j.area_mm2});
  ASSERT_EQ(a.range.last - a.range.first, 4u);
  EXPECT_FALSE(a.nd_sigma_range_cm3);
}

}  // namespace
}  // namespace tomvela::analysis
