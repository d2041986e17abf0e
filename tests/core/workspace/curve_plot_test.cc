// SPDX-License-Identifier: GPL-3.0-or-later
// The curves in the charts' units, against the uniform junction's closed form.
#include "core/workspace/workspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "session_curves.h"

namespace tomvela::analysis {
namespace {

using namespace testing;
using tomvela::testing::TempDir;

const Junction kSi{11.7, 1e16, 0.70, 0.1, 300};

void ExpectRelative(double got, double expected, double tolerance = 1e-12) {
  EXPECT_NEAR(got, expected, std::abs(expected) * tolerance);
}

TEST(PointsOf, ChartUnitsOfEachPoint) {
  TempDir dir;
  struct Case {
    const char* what;
    bool per_area;
    std::optional<double> area_mm2;
    double drawn_mm2;  // the area C is drawn with
  } cases[] = {
      {"absolute C", false, 0.1, 0.1},
      {"per area, no area: per mm²", true, std::nullopt, 1},
      {"per area with an area", true, 0.5, 0.5},
  };
  const std::vector<double> v = Voltages(-10, 0, 0.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurveDefaults d = OptionsOf(kSi);
    d.options.area_mm2 = c.area_mm2;
    const CurvePoints p = PointsOf(LoadUniform(dir, "si.csv", kSi, v, d, c.per_area).at(0));
    ASSERT_EQ(p.voltage, v);
    ASSERT_EQ(p.capacitance_uf.size(), v.size());
    ASSERT_EQ(p.depth_um.size(), v.size());  // N(W) is finite everywhere here
    for (std::size_t i = 0; i < v.size(); ++i) {
      const double farads = UniformC(kSi, v[i]) * c.drawn_mm2 * 1e-6;
      ExpectRelative(p.capacitance_uf[i], farads * 1e6);
      ExpectRelative(p.inv_c2_uf[i], 1 / (farads * farads) * 1e-12);
      ExpectRelative(p.depth_um[i], kE0 * kSi.es / UniformC(kSi, v[i]) * 1e6);
      ExpectRelative(p.density_cm3[i], 1e16, 1e-6);
    }
  }
}

TEST(FitOf, LineToV0AndModelCurveWithinBounds) {
  TempDir dir;
  const std::vector<double> v = Voltages(-10, 0, 0.5);
  AnalysisSession s;
  s.Add(LoadUniform(dir, "si.csv", kSi, v, OptionsOf(kSi)));
  s.SetRange(0, -6.0, -2.0);
  const FitPlot f = FitOf(s.curve(0));
  EXPECT_EQ(f.first, 8u);  // -6 V
  EXPECT_EQ(f.last, 17u);  // past -2 V

  // The exact curve's line meets the axis at V0 = Vbi - kT/q.
  const double v0 = kSi.vbi - kBoltz * kSi.temperature_k / kQ;
  const double area = kSi.area_mm2 * 1e-6;
  const auto farads = [&](double x) { return UniformC(kSi, x) * area; };
  ASSERT_EQ(f.line_v.size(), 2u);
  EXPECT_EQ(f.line_v[0], -10);
  EXPECT_NEAR(f.line_v[1], v0, 1e-9);
  ExpectRelative(f.line_inv_c2_uf[0], 1e-12 / (farads(-10) * farads(-10)), 1e-9);
  EXPECT_EQ(f.line_inv_c2_uf[1], 0);

  // The model: rising V from the lowest, the closed form's C, and no C past
  // twice the largest measured (at 0 V).
  ASSERT_GT(f.model_v.size(), 100u);
  EXPECT_LE(f.model_v.size(), 200u);
  EXPECT_TRUE(std::is_sorted(f.model_v.begin(), f.model_v.end()));
  EXPECT_EQ(f.model_v.front(), -10);
  EXPECT_LT(f.model_v.back(), v0);
  const double limit = 2 * farads(0) * 1e6;
  for (std::size_t i = 0; i < f.model_v.size(); ++i) {
    ExpectRelative(f.model_c_uf[i], farads(f.model_v[i]) * 1e6, 1e-9);
    EXPECT_LE(f.model_c_uf[i], limit);
  }
  EXPECT_GT(f.model_c_uf.back(), limit * 0.75);

  ExpectRelative(f.window_from_um, kE0 * kSi.es / UniformC(kSi, -6) * 1e6);
  ExpectRelative(f.window_to_um, kE0 * kSi.es / UniformC(kSi, -2) * 1e6);
}

// Without εs the points are drawn as read (a quick look), but nothing fitted.
TEST(PlotsOf, CurveWithoutResultsDrawsItsPointsAndNoFit) {
  TempDir dir;
  CurveDefaults no_es = OptionsOf(kSi);
  no_es.options.permittivity.reset();
  const SessionCurve c = LoadUniform(dir, "si.csv", kSi, Voltages(-10, 0, 0.5), no_es).at(0);
  EXPECT_EQ(PointsOf(c).voltage.size(), Voltages(-10, 0, 0.5).size());
  EXPECT_TRUE(FitOf(c).line_v.empty());
  EXPECT_TRUE(FitOf(c).model_v.empty());
}

// A file recorded with reverse bias positive is drawn on the calculator's
// forward axis mirrored: every point, and the fitted model, then lies on
// the junction's own C(V).
TEST(MirroredPlot, ReversePositiveCurveLiesOnTheForwardC) {
  TempDir dir;
  std::string text = "Voltage [V],Capacitance [F]\n";
  for (const double v : Voltages(-10, 0, 0.5)) {  // the junction's V; the file has -V
    char row[80];
    std::snprintf(row, sizeof row, "%.17g,%.17g\n", -v, UniformC(kSi, v) * kSi.area_mm2 * 1e-6);
    text += row;
  }
  tomvela::testing::WriteFile(dir.File("reverse.csv"), text);
  const SessionCurve c = LoadMeasured(dir.File("reverse.csv"), OptionsOf(kSi), {}).at(0);
  ASSERT_TRUE(DrawnMirrored(c));
  const CurvePoints points = PointsOf(c);
  const FitPlot fit = FitOf(c);
  const CurvePoints mirrored = MirroredPoints(points);
  const FitPlot mirrored_fit = MirroredFit(fit, points.voltage.size());

  ASSERT_EQ(mirrored.voltage.size(), 21u);
  EXPECT_TRUE(std::is_sorted(mirrored.voltage.begin(), mirrored.voltage.end()));
  EXPECT_EQ(mirrored.voltage.front(), -10);
  for (std::size_t i = 0; i < mirrored.voltage.size(); ++i) {
    const double v = mirrored.voltage[i];
    const double c_uf = UniformC(kSi, v) * kSi.area_mm2 * 1e-6 * 1e6;
    ExpectRelative(mirrored.capacitance_uf[i], c_uf, 1e-12);
    ExpectRelative(mirrored.inv_c2_uf[i], 1 / (c_uf * c_uf), 1e-12);
  }
  // The same points fitted, counted from the other end.
  EXPECT_EQ(mirrored_fit.last - mirrored_fit.first, fit.last - fit.first);
  EXPECT_EQ(mirrored.voltage[mirrored_fit.first], -points.voltage[fit.last - 1]);
  for (std::size_t k = 0; k < mirrored_fit.model_v.size(); ++k) {
    const double v = mirrored_fit.model_v[k];
    ExpectRelative(mirrored_fit.model_c_uf[k], UniformC(kSi, v) * kSi.area_mm2 * 1e-6 * 1e6, 1e-9);
  }
  EXPECT_TRUE(std::is_sorted(mirrored_fit.line_v.begin(), mirrored_fit.line_v.end()));
  EXPECT_EQ(mirrored_fit.window_from_um, fit.window_from_um);

  const SessionCurve forward =
      LoadUniform(dir, "forward.csv", kSi, Voltages(-10, 0, 0.5), OptionsOf(kSi)).at(0);
  EXPECT_FALSE(DrawnMirrored(forward));
}

// The same rule both ways: a span shown on the forward axis and a span
// dragged there back onto the file's axis.
TEST(MirroredPlot, SpansSwapEndsAcrossZeroWhenMirrored) {
  struct Case {
    VoltageSpan span;
    bool mirrored;
    VoltageSpan expected;
  };
  const Case cases[] = {
      {{0.1, 0.4}, true, {-0.4, -0.1}},
      {{-2, 0.5}, true, {-0.5, 2}},
      {{0.1, 0.4}, false, {0.1, 0.4}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ForwardAxisSpan(c.span, c.mirrored), c.expected);
    EXPECT_EQ(ForwardAxisSpan(ForwardAxisSpan(c.span, c.mirrored), c.mirrored), c.span);
  }
}

}  // namespace
}  // namespace tomvela::analysis
