// SPDX-License-Identifier: GPL-3.0-or-later
// The depth a fitted N describes, N(W) over it, the points too shallow for
// the depletion picture and the edge of a small electrode, each against the
// closed form of a junction written here.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "analyze_one.h"
#include "core/analysis/analysis.h"
#include "synthetic_curves.h"

namespace tomvela::analysis {
namespace {

using namespace testing;

// The range term is N(W) itself: the same at 0.2 V and at 0.01 V steps, and
// the closed form's a W at the range's two depths; the depths are W of the
// range's ends. The statistical σ is lack of fit here and shrinks with the
// step, which is why it is no doping uncertainty.
TEST(DepthBudget, GradedJunctionSpreadIsTheClosedFormsWhateverTheStep) {
  const GradedJunction g;
  const double w1 = g.Depth(-5), w2 = g.Depth(-10);
  std::optional<CurveAnalysis> coarse;
  for (double step : {0.2, 0.01}) {
    const CurveAnalysis a =
        AnalyzeOne(g.Curve(step), {.permittivity = g.es, .from_v = -10, .to_v = -5});
    const DepthSpan& d = a.depth;
    EXPECT_NEAR(d.from_um / (w1 * 1e6), 1, 1e-9) << step;
    EXPECT_NEAR(d.to_um / (w2 * 1e6), 1, 1e-9) << step;
    ASSERT_TRUE(d.profile_min_cm3 && d.profile_max_cm3) << step;
    EXPECT_NEAR(*d.profile_min_cm3 / g.DensityCm3(w1), 1, 0.01) << step;
    EXPECT_NEAR(*d.profile_max_cm3 / g.DensityCm3(w2), 1, 0.01) << step;
    EXPECT_TRUE(AveragedOverDepth(d, a.fit.nd_sigma_cm3)) << step;
    if (!coarse) {
      coarse = a;
      continue;
    }
    EXPECT_NEAR(*d.profile_min_cm3 / *coarse->depth.profile_min_cm3, 1, 0.01);
    EXPECT_NEAR(*d.profile_max_cm3 / *coarse->depth.profile_max_cm3, 1, 0.01);
    EXPECT_LT(a.fit.nd_sigma_cm3, coarse->fit.nd_sigma_cm3 / 3) << "lack of fit shrinks";
  }
}

// L_D = sqrt(es e0 k T / (q² N)) at N 1e16: the points of a uniform junction
// with W < 3 L_D are marked, at the given T or at 300 K when T is unknown,
// and the automatic range stops short of them.
TEST(DepthBudget, UniformJunctionMarksExactlyThePointsWithinThreeDebyeLengths) {
  const Junction j;  // Si 1e16 cm⁻³, 300 K
  struct Case {
    std::optional<double> temperature_k;
    double debye_t;  // the T the marks are expected at
  } cases[] = {{std::nullopt, 300}, {200, 200}, {400, 400}};
  for (const Case& c : cases) {
    const CurveAnalysis a = AnalyzeOne(
        UniformCurve(j, Voltages(-1, 0.66, 0.01)),
        {.permittivity = j.es, .area_mm2 = j.area_mm2, .temperature_k = c.temperature_k});
    const double debye = std::sqrt(j.es * kE0 * kBoltz * c.debye_t / (kQ * kQ * j.nd_cm3 * 1e6));
    ASSERT_EQ(a.shallow_points.size(), a.curve.voltage.size());
    std::size_t marked = 0, first_marked = a.curve.voltage.size();
    for (std::size_t i = 0; i < a.curve.voltage.size(); ++i) {
      const double w = j.es * kE0 / UniformC(j, a.curve.voltage[i]);
      if (std::fabs(w / (3 * debye) - 1) < 1e-3) continue;  // too near to call
      EXPECT_EQ(a.shallow_points[i], w < 3 * debye) << a.curve.voltage[i] << " V, " << c.debye_t;
      if (a.shallow_points[i]) first_marked = std::min(first_marked, i), ++marked;
    }
    EXPECT_GT(marked, 0u) << c.debye_t;
    EXPECT_LE(a.range.last, first_marked) << c.debye_t;
  }
}

// W = es e0 A / C is planar: the deepest W of the range over √A past 0.05
// is warned about, with the ratio.
TEST(DepthBudget, EdgeEffectPastFivePercentOfTheElectrodesSize) {
  const Junction base;
  const double deepest = base.es * kE0 / UniformC(base, -10);  // 1.18 µm
  struct Case {
    double area_mm2;
    bool per_area;
    bool warned;
  } cases[] = {
      {0.1, false, false},                                // ratio 0.004
      {std::pow(deepest / 0.1, 2) * 1e6, false, true},    // ratio 0.1
      {std::pow(deepest / 0.04, 2) * 1e6, false, false},  // ratio 0.04
      {std::pow(deepest / 0.1, 2) * 1e6, true, false},    // no area: no ratio
  };
  for (const Case& c : cases) {
    Junction j = base;
    j.area_mm2 = c.area_mm2;
    MeasuredCurve curve = UniformCurve(j, Voltages(-10, 0, 0.1));
    if (c.per_area) {
      for (double& cap : curve.capacitance) cap /= j.area_mm2 * 1e-6;
      curve.per_area = true;
    }
    const CurveAnalysis a =
        AnalyzeOne(curve, {.permittivity = j.es, .area_mm2 = j.area_mm2, .from_v = -10, .to_v = 0});
    bool warned = false;
    for (const texts::WarningText& w : a.warnings) warned = warned || w.code == "edge_effect";
    EXPECT_EQ(warned, c.warned) << c.area_mm2;
    ASSERT_EQ(a.edge_ratio.has_value(), !c.per_area) << c.area_mm2;
    if (a.edge_ratio) {
      EXPECT_NEAR(*a.edge_ratio, deepest / std::sqrt(c.area_mm2 * 1e-6), 1e-3 * *a.edge_ratio);
    }
  }
}

// The solar cell's N(W) near its surface (1e17 to 1e18 cm⁻³ at W 0.03 to
// 0.08 µm, far above the ~2.7e16 of its fit) is an artefact of the Debye
// tail: with L_D at the fitted N (εs 10, 303 K: 3 L_D ≈ 0.07 µm) those points
// are marked, although their own inflated N would make L_D short enough to
// pass.
TEST(DepthBudget, SolarCellsSurfaceArtefactsAreMarkedAtTheFittedDensity) {
  const MeasuredFile file = ReadMeasuredFile(TOMVELA_TEST_DATA "/measured/cigs-303K.txt", {});
  const CurveAnalysis a = AnalyzeFile("cigs", file, {.permittivity = 10}).curves.at(0);
  const double n_fit = a.fit.nd_cm3;
  const double debye = std::sqrt(10 * kE0 * kBoltz * 303 / (kQ * kQ * n_fit * 1e6));
  std::size_t artefacts = 0;
  for (std::size_t i = 0; i < a.profile.size(); ++i) {
    const double w_um = 10 * kE0 * std::sqrt(a.curve.inv_c2[i]) * 1e6;
    const double n = a.profile[i];
    if (!(n >= 1e17 && n <= 1e18 && w_um >= 0.03 && w_um <= 0.08)) continue;
    ++artefacts;
    EXPECT_TRUE(a.shallow_points[i]) << w_um << " µm, " << n;
    EXPECT_LT(w_um * 1e-6, 3 * debye);
  }
  EXPECT_GT(artefacts, 0u);
}

}  // namespace
}  // namespace tomvela::analysis
