// SPDX-License-Identifier: GPL-3.0-or-later
// Which sign of the file's voltage is forward bias, the built-in potential
// that follows from it, and the warning for a Vbi extrapolated across other
// doping or outside what the material allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analyze_one.h"
#include "core/analysis/analysis.h"
#include "synthetic_curves.h"

namespace tomvela::analysis {
namespace {

using namespace testing;

bool Warns(const CurveAnalysis& a, std::string_view code) {
  return std::any_of(a.warnings.begin(), a.warnings.end(),
                     [&](const texts::WarningText& w) { return w.code == code; });
}

// The uniform junction recorded with reverse bias positive: the file's V is
// the negative of the junction's.
MeasuredCurve ReverseRecorded(const Junction& j, const std::vector<double>& file_voltages) {
  MeasuredCurve c;
  c.voltage = file_voltages;
  for (double v : file_voltages) c.capacitance.push_back(UniformC(j, -v) * j.area_mm2 * 1e-6);
  return c;
}

TEST(BiasConvention, VbiIsTheForwardBuiltInPotentialWhicheverSignTheFileUses) {
  const Junction j;  // Si 1e16 cm⁻³, Vbi 0.7 V, 300 K
  const double kt_q = kBoltz * 300 / kQ;
  struct Case {
    bool reverse_recorded;
    std::optional<BiasConvention> option;
    BiasConvention expected;
    double expected_intercept;
  } cases[] = {
      {true, std::nullopt, BiasConvention::kReversePositive, kt_q - 0.7},
      {true, BiasConvention::kReversePositive, BiasConvention::kReversePositive, kt_q - 0.7},
      {false, std::nullopt, BiasConvention::kForwardPositive, 0.7 - kt_q},
      {false, BiasConvention::kForwardPositive, BiasConvention::kForwardPositive, 0.7 - kt_q},
  };
  for (const Case& c : cases) {
    const MeasuredCurve curve = c.reverse_recorded ? ReverseRecorded(j, Voltages(0, 10, 0.1))
                                                   : UniformCurve(j, Voltages(-10, 0, 0.1));
    const CurveAnalysis a = AnalyzeOne(curve, {.permittivity = j.es,
                                               .area_mm2 = j.area_mm2,
                                               .temperature_k = 300,
                                               .density_of_states = 2.8e19,
                                               .bias = c.option});
    SCOPED_TRACE(c.reverse_recorded ? "reverse-recorded" : "forward-recorded");
    EXPECT_EQ(a.fit.bias, c.expected);
    EXPECT_EQ(a.fit.bias_from_option, c.option.has_value());
    EXPECT_NEAR(a.fit.intercept_v, c.expected_intercept, 1e-6);
    EXPECT_NEAR(a.fit.vbi_v, 0.700, 1e-6);
    EXPECT_NEAR(a.fit.nd_cm3 / 1e16, 1, 1e-6);
    ASSERT_TRUE(a.fit.barrier_v);
    EXPECT_NEAR(*a.fit.barrier_v, 0.7 + kt_q * std::log(2.8e19 / 1e16), 1e-6);
    EXPECT_EQ(a.fit.line.n, 101u) << "the automatic range takes every uniform point";
    EXPECT_TRUE(a.warnings.empty()) << a.warnings.at(0).code;
  }
}

// A degenerate N is named as the report names it: by the type given.
TEST(DopingType, DegenerateWarningNamesTheDensityByTheType) {
  const Junction j{.nd_cm3 = 2e19};
  struct Case {
    std::optional<DopingType> type;
    std::string_view text;
  } cases[] = {
      {std::nullopt, "ドーピング密度が"},
      {DopingType::kN, "ドナー密度が"},
      {DopingType::kP, "アクセプター密度が"},
  };
  for (const Case& c : cases) {
    const CurveAnalysis a =
        AnalyzeOne(UniformCurve(j, Voltages(-10, 0, 0.1)),
                   {.permittivity = j.es, .area_mm2 = j.area_mm2, .doping_type = c.type});
    const auto degenerate = std::find_if(a.warnings.begin(), a.warnings.end(),
                                         [](const auto& w) { return w.code == "degenerate"; });
    ASSERT_NE(degenerate, a.warnings.end());
    EXPECT_EQ(degenerate->text.substr(0, c.text.size()), c.text);
  }
}

// N 5e12 cm⁻³ down to 30 µm, 7.5e12 below, Vbi 0.6 V, es 11.9, no T. Depleted
// to W: Vbi - V = q/(e0 es) ∫ x N(x) dx, so in the deep part
// W² = (2 e0 es (Vbi - V) / q - N1 W1²) / N2 + W1², a line in V whose 1/c² = 0
// lies at V0 = Vbi + q W1² (N2 - N1) / (2 e0 es).
struct TwoLevel {
  double es = 11.9, vbi = 0.6, n1 = 5e18, n2 = 7.5e18, w1 = 30e-6;  // SI units
  double Depth(double v) const {
    const double e = kE0 * es;
    const double w_squared = 2 * e * (vbi - v) / (kQ * n1);
    if (w_squared <= w1 * w1) return std::sqrt(w_squared);
    return std::sqrt((2 * e * (vbi - v) / kQ - n1 * w1 * w1) / n2 + w1 * w1);
  }
  double DeepIntercept() const { return vbi + kQ * w1 * w1 * (n2 - n1) / (2 * kE0 * es); }
  // C per unit area of the device recorded with forward (or reverse) positive.
  MeasuredCurve Curve(bool reverse_recorded) const {
    MeasuredCurve c;
    c.per_area = true;
    for (double v : Voltages(-30, 0.5, 0.1)) {
      c.voltage.push_back(reverse_recorded ? -v : v);
      c.capacitance.push_back(kE0 * es / Depth(v));
    }
    if (reverse_recorded) {
      std::reverse(c.voltage.begin(), c.voltage.end());
      std::reverse(c.capacitance.begin(), c.capacitance.end());
    }
    return c;
  }
};

TEST(ExtrapolatedVbi, TwoLevelDeviceFittedInTheDeepPartWarns) {
  const TwoLevel d;
  EXPECT_NEAR(d.DeepIntercept(), 2.3105, 5e-4);
  for (bool reverse_recorded : {false, true}) {
    const CurveAnalysis a = AnalyzeOne(d.Curve(reverse_recorded), {.permittivity = d.es});
    SCOPED_TRACE(reverse_recorded ? "reverse-recorded" : "forward-recorded");
    EXPECT_NEAR(a.fit.nd_cm3, 7.5e12, 7.5e12 * 1e-6) << "the deep level is fitted";
    EXPECT_NEAR(a.fit.vbi_v, d.DeepIntercept(), 1e-6);
    EXPECT_TRUE(Warns(a, "extrapolated_vbi"));
    EXPECT_FALSE(Warns(a, "non_uniform")) << "the range itself is uniform";
  }
}

TEST(ExtrapolatedVbi, UniformDataOrNumbersInsideTheMaterialGiveNone) {
  struct Case {
    const char* what;
    Junction junction;
    double noise;
    std::string material;  // the --eps name, empty for a number
    bool warns;
  } cases[] = {
      {"exact", {}, 0, "", false},
      {"0.1 % noise", {}, 1e-3, "", false},
      {"Si, Vbi 0.7 V", {}, 0, "Si", false},
      {"Si, Vbi 1.3 V above the gap", {.vbi = 1.3}, 0, "Si", true},
      {"Vbi 1.3 V, no material named", {.vbi = 1.3}, 0, "", false},
      {"Vbi below zero", {.vbi = -0.2}, 0, "", true},
  };
  for (const Case& c : cases) {
    const Junction& j = c.junction;
    for (unsigned seed = 1; seed <= (c.noise > 0 ? 20u : 1u); ++seed) {
      const CurveAnalysis a =
          AnalyzeOne(UniformCurve(j, Voltages(-10, std::min(0.0, j.vbi - 0.5), 0.1), c.noise, seed),
                     {.permittivity = j.es,
                      .material = c.material,
                      .area_mm2 = j.area_mm2,
                      .temperature_k = 300});
      EXPECT_EQ(Warns(a, "extrapolated_vbi"), c.warns) << c.what << ", seed " << seed;
    }
  }
}

}  // namespace
}  // namespace tomvela::analysis
