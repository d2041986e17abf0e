// SPDX-License-Identifier: GPL-3.0-or-later
// N(W), the automatic fit range and the warnings, on curves made from closed
// forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/analysis/analysis.h"
#include "core/errors/errors.h"
#include "synthetic_curves.h"

namespace tomvela::analysis {
namespace {

using namespace testing;

// A junction with N1 down to depth d and N2 below it. From Poisson's
// equation, the potential across a depletion width W is
//   W <= d: q N1 W² / (2 ε)
//   W > d:  q N1 d² / (2 ε) + q N2 (W² - d²) / (2 ε)
// solved here for W, and c = ε / W.
struct StepJunction {
  double es = 11.7, n1_cm3 = 1e16, n2_cm3 = 3e16, depth_m = 0.7e-6, vbi = 0.7;

  double Width(double v) const {
    const double eps = kE0 * es, n1 = n1_cm3 * 1e6, n2 = n2_cm3 * 1e6;
    const double potential = vbi - v;
    const double at_step = kQ * n1 * depth_m * depth_m / (2 * eps);
    if (potential <= at_step) return std::sqrt(2 * eps * potential / (kQ * n1));
    return std::sqrt(depth_m * depth_m + 2 * eps * (potential - at_step) / (kQ * n2));
  }
  MeasuredCurve Curve(const std::vector<double>& voltages) const {
    MeasuredCurve c;
    c.per_area = true;
    c.voltage = voltages;
    for (double v : voltages) c.capacitance.push_back(kE0 * es / Width(v));
    return c;
  }
};

CurveAnalysis Analyze(const MeasuredCurve& curve, const AnalysisSettings& s) {
  MeasuredFile f;
  f.curves.push_back(curve);
  return AnalyzeFile("f", f, s).curves.at(0);
}

TEST(DopingProfile, StepProfileShowsBothLevelsAwayFromTheStep) {
  const StepJunction step;
  const CurveAnalysis a = Analyze(step.Curve(Voltages(-10, 0.5, 0.05)), {.permittivity = 11.7});
  const auto& p = a.profile;
  ASSERT_EQ(p.size(), a.curve.voltage.size());
  int checked[2] = {0, 0};
  for (std::size_t i = 2; i + 2 < p.size(); ++i) {
    const double v = a.curve.voltage[i];
    const auto depth = [&](std::size_t k) { return DepletionDepth(a.curve.inv_c2[k], 11.7); };
    EXPECT_NEAR(depth(i), step.Width(v), 1e-12);
    // Voltages rise with i, so the window's deepest point is i - 2.
    const bool deep = depth(i + 2) > step.depth_m;
    const bool shallow = depth(i - 2) < step.depth_m;
    if (!deep && !shallow) continue;
    EXPECT_NEAR(p[i] / (deep ? step.n2_cm3 : step.n1_cm3), 1, 0.01) << v;
    ++checked[deep];
  }
  EXPECT_GT(checked[0], 10);
  EXPECT_GT(checked[1], 10);
  // The automatic range keeps to one level (the wider one here, the deep one)
  // and the full range is flagged as non-uniform.
  EXPECT_TRUE(a.range.automatic && !a.range.fallback);
  EXPECT_NEAR(a.fit.nd_cm3 / step.n2_cm3, 1, 0.01);
  const CurveAnalysis whole =
      Analyze(step.Curve(Voltages(-10, 0.5, 0.05)), {.permittivity = 11.7, .from_v = -10});
  EXPECT_TRUE(std::any_of(whole.warnings.begin(), whole.warnings.end(),
                          [](auto w) { return w.code == texts::kNonUniform.code; }));
}

TEST(DopingProfile, UnevenStepsAndUnsortedDuplicatesGiveTheUniformLevel) {
  const Junction j;
  std::vector<double> v = {-3, 0, -0.1, -1.7, -0.5, -0.5, -2.2, -1, -0.25, -2.9, -0.3};
  const CurveAnalysis a =
      Analyze(UniformCurve(j, v), {.permittivity = j.es, .area_mm2 = j.area_mm2});
  EXPECT_EQ(a.curve.voltage.size(), v.size() - 1);
  EXPECT_EQ(a.curve.merged, 1u);
  EXPECT_TRUE(std::is_sorted(a.curve.voltage.begin(), a.curve.voltage.end()));
  for (double n : a.profile) EXPECT_NEAR(n / j.nd_cm3, 1, 1e-9);
}

// Exact data give the exact N at every point, the ends included, whatever
// the window; uneven steps too.
TEST(DopingProfile, UniformCurveGivesItsLevelAtEveryPointForEachWindow) {
  const Junction j;
  const std::vector<double> even = Voltages(-3, 0, 0.1);
  const std::vector<double> uneven = {-3, -2.9, -2.2, -1.7, -1, -0.5, -0.3, -0.25, -0.1, 0};
  for (std::size_t window : {3u, 5u, 7u}) {
    for (const auto& v : {even, uneven}) {
      const CurveAnalysis a =
          Analyze(UniformCurve(j, v),
                  {.permittivity = j.es, .area_mm2 = j.area_mm2, .profile_window = window});
      ASSERT_EQ(a.profile.size(), v.size());
      for (std::size_t i = 0; i < v.size(); ++i)
        EXPECT_NEAR(a.profile[i] / j.nd_cm3, 1, 1e-9) << "window " << window << " point " << i;
    }
  }
}

// A graded junction: 1/c² = y0 - s0 (V - g V² / 2), so d(1/c²)/dV = -s0 (1 - g V)
// and N(V) = 2 / (q e0 es s0 (1 - g V)). With even steps the centred slope is
// exact for a parabola, and so is each end's own one-sided parabola: every
// point, the three at each end included, follows the grading.
TEST(DopingProfile, GradedCurveGivesTheGradingUpToTheEnds) {
  const double es = 11.7, s0 = 1.2e7, g = 0.1, y0 = 0.7 * s0;
  MeasuredCurve curve;
  curve.per_area = true;
  curve.voltage = Voltages(-5, 0, 0.1);
  for (double v : curve.voltage)
    curve.capacitance.push_back(1 / std::sqrt(y0 - s0 * (v - g * v * v / 2)));
  const auto density = [&](double v) { return 2 / (kQ * kE0 * es * s0 * (1 - g * v)) / 1e6; };
  for (std::size_t window : {3u, 5u, 7u}) {
    const CurveAnalysis a = Analyze(curve, {.permittivity = es, .profile_window = window});
    const auto& p = a.profile;
    ASSERT_EQ(p.size(), curve.voltage.size());
    for (std::size_t i = 0; i < p.size(); ++i)
      EXPECT_NEAR(p[i] / density(curve.voltage[i]), 1, 1e-8)
          << "window " << window << " point " << i;
    // Distinct values at the ends, never a neighbour's copy (steps of 0.1 V
    // change N by 0.67 % at -5 V to 1 % at 0 V).
    const std::size_t n = p.size();
    for (std::size_t k : {std::size_t{0}, std::size_t{1}, n - 3, n - 2})
      EXPECT_GT(std::fabs(p[k + 1] / p[k] - 1), 0.006) << "window " << window << " point " << k;
  }
}

TEST(DopingProfile, WindowMustBeOddAndAtLeastThree) {
  const Junction j;
  const MeasuredCurve uniform = UniformCurve(j, Voltages(-3, 0, 0.1));
  for (std::size_t window : {0u, 1u, 2u, 4u, 6u}) {
    EXPECT_THROW(
        Analyze(uniform, {.permittivity = j.es, .area_mm2 = j.area_mm2, .profile_window = window}),
        Error)
        << window;
  }
}

// W = 3 L_D where Vbi - kT/q - V = 4.5 kT/q, whatever N: the uniform curve's
// top voltage is put at a chosen W_min / 3 L_D (with T 300 K). The warning
// uses the curve's T, or 300 K when it has none.
TEST(DopingProfile, ShallowWhenTheShallowestDepthIsUnderThreeDebyeLengths) {
  const Junction j;  // made at 300 K
  const double kt_q = kBoltz * j.temperature_k / kQ;
  struct Case {
    double ratio_at_300k;
    std::optional<double> temperature_k;
    bool shallow;
  } cases[] = {
      {0.9, std::nullopt, true}, {1.1, std::nullopt, false}, {0.9, 300, true},
      {1.1, 300, false},         {1.1, 400, true},           {0.95, 200, false},
  };
  for (const Case& c : cases) {
    const double top = j.vbi - kt_q - c.ratio_at_300k * c.ratio_at_300k * 4.5 * kt_q;
    const MeasuredCurve curve = UniformCurve(j, Voltages(top - 2, top, 0.05));
    // The ratio as the closed forms give it, at the curve's shallowest point.
    const double t = c.temperature_k.value_or(300);
    const double w_min = kE0 * j.es / UniformC(j, top);
    const double debye = std::sqrt(j.es * kE0 * kBoltz * t / (kQ * kQ * j.nd_cm3 * 1e6));
    ASSERT_EQ(w_min < 3 * debye, c.shallow) << c.ratio_at_300k;
    // A given range: the automatic one leaves the shallow points out.
    const CurveAnalysis a = Analyze(curve, {.permittivity = j.es,
                                            .area_mm2 = j.area_mm2,
                                            .temperature_k = c.temperature_k,
                                            .from_v = top - 2,
                                            .to_v = top});
    ASSERT_EQ(a.range.last - a.range.first, curve.voltage.size());
    const bool warned = std::any_of(a.warnings.begin(), a.warnings.end(),
                                    [](auto w) { return w.code == texts::kShallow.code; });
    EXPECT_EQ(warned, c.shallow) << c.ratio_at_300k << " at " << t << " K";
  }
}

// Forward bias past the intercept: the capacitance rises steeply (diffusion
// capacitance); the automatic range stops before the line's intercept.
TEST(DopingProfile, AutomaticRangeStopsBeforeTheIntercept) {
  const Junction j;
  MeasuredCurve curve = UniformCurve(j, Voltages(-5, 0.4, 0.1));
  for (double v = 0.5; v < 1.0; v += 0.1) {
    curve.voltage.push_back(v);
    curve.capacitance.push_back(1e-9 * std::exp(10 * v));
  }
  const CurveAnalysis a =
      Analyze(curve, {.permittivity = j.es, .area_mm2 = j.area_mm2, .temperature_k = 300});
  EXPECT_LT(a.curve.voltage[a.range.last - 1], a.fit.intercept_v);
  EXPECT_NEAR(a.fit.nd_cm3 / j.nd_cm3, 1, 1e-6);
  EXPECT_NEAR(a.fit.vbi_v, j.vbi, 1e-6);
}

TEST(DopingProfile, WarningsEachForTheirCause) {
  const Junction j;
  const MeasuredCurve uniform = UniformCurve(j, Voltages(-10, 0, 0.1));
  MeasuredCurve lossy = uniform, skipped = uniform;
  lossy.dissipation.assign(uniform.voltage.size(), 0.01);
  lossy.dissipation[50] = 0.2;
  skipped.capacitance[3] = 0;
  MeasuredCurve noisy = UniformCurve(j, Voltages(-10, 0, 0.1), 0.05, 7);
  const MeasuredCurve heavy = UniformCurve({.nd_cm3 = 1e20}, Voltages(-10, 0, 0.1));
  const AnalysisSettings s{.permittivity = j.es, .area_mm2 = j.area_mm2};
  AnalysisSettings four_points = s;
  four_points.from_v = -0.3;
  four_points.to_v = 0;
  AnalysisSettings all = s;
  all.from_v = -10;
  struct Case {
    MeasuredCurve curve;
    AnalysisSettings settings;
    std::string_view code;
  } cases[] = {
      {uniform, four_points, texts::kFewPoints.code},
      {noisy, all, texts::kPoorFit.code},
      {heavy, s, texts::kDegenerate.code},
      {lossy, s, texts::kLossyDissipationColumn.code},
      {skipped, s, texts::kRowsSkipped.code},
  };
  for (const Case& c : cases) {
    const CurveAnalysis a = Analyze(c.curve, c.settings);
    EXPECT_TRUE(std::any_of(a.warnings.begin(), a.warnings.end(), [&](auto w) {
      return w.code == c.code;
    })) << c.code;
  }
  EXPECT_TRUE(Analyze(uniform, s).warnings.empty());
}

}  // namespace
}  // namespace tomvela::analysis
