// SPDX-License-Identifier: GPL-3.0-or-later
// N's uncertainty budget beside the fit's statistical σ: the area's share
// 2 f N and the permittivity's f N.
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

// Runs synthetic uniform-junction curves through AnalyzeOne with a relative error given for the
// area or the permittivity, and checks the absolute share of N's uncertainty that comes back. Each
// test walks a table of fractions, in which an absent fraction must give an absent share rather
// than zero, then checks that out-of-range fractions throw Error.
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
      // Turns F into F/m² (mm² times 1e-6 is m²). The area then no longer enters N, so even a
      // given 5 % must yield no share.
      for (double& cap : curve.capacitance) cap /= j.area_mm2 * 1e-6;
      curve.per_area = true;
    }
    const CurveAnalysis a =
        AnalyzeOne(curve, {.permittivity = j.es, .area_mm2 = j.area_mm2, .area_sigma = c.fraction});
    ASSERT_EQ(a.nd_sigma_area_cm3.has_value(), c.expected.has_value()) << c.what;
    if (c.expected) {
      // For 5 % this expects 0.1 × 1e16 = 1e15 cm⁻³, within 1e9.
      EXPECT_NEAR(*a.nd_sigma_area_cm3, *c.expected * 1e16, 1e16 * 1e-7) << c.what;
    }
  }
  // Zero is accepted above but 1.0 is not. NaN needs its own case because it compares false with
  // both bounds.
  for (double refused : {1.0, -0.01, std::nan("")}) {
    EXPECT_THROW(AnalyzeOne(UniformCurve(j, Voltages(-10, 0, 0.1)),
                            {.permittivity = j.es, .area_mm2 = j.area_mm2, .area_sigma = refused}),
                 Error)
        << refused;
  }
}

// N ∝ 1/es: a relative uncertainty f of es is f N, first order.
TEST(DensityUncertainty, PermittivityShareIsTheRelativeError) {
  const Junction j;
  struct Case {
    std::optional<double> fraction;
    std::optional<double> expected;  // over N
  } cases[] = {{0.1, 0.1}, {0.0, 0.0}, {std::nullopt, std::nullopt}};
  for (const Case& c : cases) {
    const CurveAnalysis a =
        AnalyzeOne(UniformCurve(j, Voltages(-10, 0, 0.1)),
                   {.permittivity = j.es, .area_mm2 = j.area_mm2, .eps_sigma = c.fraction});
    ASSERT_EQ(a.nd_sigma_eps_cm3.has_value(), c.expected.has_value());
    if (c.expected) {
      // Dividing by the fit's own N keeps fit error out of the comparison, hence the tighter
      // 1e-12.
      EXPECT_NEAR(*a.nd_sigma_eps_cm3 / a.fit.nd_cm3, *c.expected, 1e-12);
    }
  }
  for (double refused : {1.0, -0.01, std::nan("")}) {
    EXPECT_THROW(AnalyzeOne(UniformCurve(j, Voltages(-10, 0, 0.1)),
                            {.permittivity = j.es, .area_mm2 = j.area_mm2, .eps_sigma = refused}),
                 Error)
        << refused;
  }
}

}  // namespace
}  // namespace tomvela::analysis
