// SPDX-License-Identifier: GPL-3.0-or-later
// Apply to model: the calculator's model made from a fit lies on the fitted
// line at every voltage of the range, and its sweep passes Start's checks.
// The line and the intercept are computed here from the closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/errors/errors.h"
#include "core/model/model.h"
#include "core/workspace/workspace.h"
#include "session_curves.h"

namespace tomvela::analysis {
namespace {

using namespace testing;
using tomvela::testing::TempDir;

const Junction kSi{11.7, 1e16, 0.70, 0.1, 300};

// The uniform junction's absolute C, the file's voltage being the model's
// (forward-positive) or its negative (reverse-positive).
std::string BiasedCsv(const std::vector<double>& model_voltages, bool reverse_positive) {
  std::string text = "Voltage [V],Capacitance [F]\n";
  for (double v : model_voltages) {
    char row[80];
    std::snprintf(row, sizeof row, "%.17g,%.17g\n", reverse_positive ? -v : v,
                  UniformC(kSi, v) * kSi.area_mm2 * 1e-6);
    text += row;
  }
  return text;
}

// The least-squares line of 1/C² [F⁻²] against V over (v, c) points.
struct Line {
  double slope, intercept;
  double C(double v) const { return 1 / std::sqrt(slope * v + intercept); }
};
Line FitLine(const std::vector<double>& v, const std::vector<double>& c) {
  double sv = 0, sy = 0, svv = 0, svy = 0;
  const auto n = static_cast<double>(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double y = 1 / (c[i] * c[i]);
    sv += v[i];
    sy += y;
    svv += v[i] * v[i];
    svy += v[i] * y;
  }
  const double slope = (n * svy - sv * sy) / (n * svv - sv * sv);
  return {slope, (sy - slope * sv) / n};
}

TEST(ModelOfFit, LiesOnTheFittedLineAndSweepsTheMeasuredVoltagesBelowVd) {
  const double vd = kSi.vbi - kBoltz * kSi.temperature_k / kQ;  // the line's zero, 0.674 V
  struct Case {
    const char* what;
    std::vector<double> model_voltages;
    bool reverse_positive;
    SweepTexts sweep;  // "" end: Vd's own text
  } cases[] = {
      {"forward-positive", Voltages(-2, 0.4, 0.1), false, {"-2", "0.45", "0.1"}},
      {"reverse-positive", Voltages(-2, 0.4, 0.1), true, {"-2", "0.45", "0.1"}},
      {"half a step past the last point is beyond Vd",
       Voltages(-2, 0.6, 0.2),
       false,
       {"-2", "", "0.2"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TempDir dir;
    const std::string path = dir.File("si.csv");
    tomvela::testing::WriteFile(path, BiasedCsv(k.model_voltages, k.reverse_positive));
    const SessionCurve curve = LoadMeasured(path, OptionsOf(kSi)).at(0);
    ASSERT_TRUE(curve.analysis) << curve.error;

    const ModelTexts texts = ModelTextsOf(ModelOfFit(curve, 3), {});
    const JunctionParameters p = ConvertJunctionTexts(texts.junction, {});
    EXPECT_NEAR(p.donor_density / kSi.nd_cm3, 1, 1e-9);
    EXPECT_EQ(p.permittivity, kSi.es);
    EXPECT_NEAR(p.diffusion_potential, vd, 1e-9);
    EXPECT_EQ(p.electrode_area, kSi.area_mm2);
    SweepTexts expected = k.sweep;
    if (expected.end.empty()) expected.end = texts.junction.diffusion_potential;
    EXPECT_EQ(texts.sweep, expected);
    const StartCheck start = CheckStartTexts({texts.junction, texts.sweep.end, {}}, {});
    EXPECT_TRUE(start.passed()) << start.message;

    // The fitted range's points, on the model's axis, against the line
    // through them.
    const CurveAnalysis& a = *curve.analysis;
    std::vector<double> v, c;
    for (std::size_t i = a.range.first; i < a.range.last; ++i) {
      const double file_v = a.curve.voltage[i];
      v.push_back(k.reverse_positive ? -file_v : file_v);
      c.push_back(UniformC(kSi, v.back()) * kSi.area_mm2 * 1e-6);
    }
    ASSERT_GE(v.size(), 3u);
    const Line line = FitLine(v, c);
    EXPECT_NEAR(-line.intercept / line.slope, vd, 1e-9);
    const JunctionModel model(p);
    for (double x : v) EXPECT_NEAR(model.Capacitance(x) / line.C(x), 1, 1e-9) << x;

    // Start's sweep: every measured voltage, no early end.
    const Sweep sweep = CheckSweepTexts(texts.sweep, {}).sweep.value();
    std::vector<double> swept;
    const SweepEnd end = SweepCharacteristic(model, Characteristic::Cv, sweep,
                                             [&](double x, double, double) { swept.push_back(x); });
    EXPECT_EQ(end, SweepEnd::kFinished);
    ASSERT_EQ(swept.size(), k.model_voltages.size());
    for (std::size_t i = 0; i < swept.size(); ++i) {
      EXPECT_NEAR(swept[i], k.model_voltages[i], 1e-9);
    }
  }
}

TEST(ModelOfFit, AreaFromTheCurveOrForACurvePerAreaTheMainWindow) {
  TempDir dir;
  AnalysisSession s({','});
  s.Add(LoadUniform(dir, "si.csv", kSi, Voltages(-10, 0, 0.5), OptionsOf(kSi)));
  CurveDefaults per_area = OptionsOf(kSi);
  per_area.options.area_mm2.reset();
  s.Add(LoadUniform(dir, "pa.csv", kSi, Voltages(-10, 0, 0.5), per_area, true));
  per_area.options.permittivity.reset();
  s.Add(LoadUniform(dir, "none.csv", kSi, Voltages(-10, 0, 0.5), per_area, true));

  const ModelTexts absolute = s.ModelForFit(0, "x");
  EXPECT_EQ(absolute.junction.electrode_area, "0,1");
  EXPECT_EQ(absolute.sweep, (SweepTexts{"-10", "0,25", "0,5"}));  // written in the fields' format
  EXPECT_EQ(s.ModelForFit(1, "2,5").junction.electrode_area, "2,5");
  EXPECT_THROW(s.ModelForFit(1, "x"), Error);
  EXPECT_THROW(s.ModelForFit(2, "2"), Error);  // no es: not analysed
}

}  // namespace
}  // namespace tomvela::analysis
