// SPDX-License-Identifier: GPL-3.0-or-later
// The Mott-Schottky fit against closed forms, real data against an
// independent least squares, and the refusals.
#include "core/analysis/analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "core/errors/errors.h"
#include "synthetic_curves.h"

namespace tomvela::analysis {
namespace {

using namespace testing;

// Facts stay empty unless a test passes them, so by default the area, permittivity and temperature
// can come only from the settings.
MeasuredFile OneCurve(MeasuredCurve curve, FileFacts facts = {}) {
  MeasuredFile f;
  f.facts = facts;
  f.curves.push_back(std::move(curve));
  return f;
}

// Takes the curve by reference and copies it into a one-curve file. An Error from AnalyzeFile
// passes straight through to the test.
CurveAnalysis Analyze(const MeasuredCurve& curve, const AnalysisSettings& s) {
  return AnalyzeFile("f", OneCurve(curve), s).curves.at(0);
}

TEST(LineFit, ExactLinesAndTheirErrors) {
  // The large offsets are the point of this data. Each product x*y is near 1e26, where doubles are
  // about 1.7e10 apart, while the centred sum Sxy is only 1e15. Summing raw products would miss
  // the 1e-9 tolerance by far.
  const double x[] = {1e6, 1e6 + 1, 1e6 + 2, 1e6 + 3};
  const double y[] = {1e20 + 3e14, 1e20 + 5e14, 1e20 + 7e14, 1e20 + 9e14};
  const LineFit f = FitLine(x, y);
  EXPECT_NEAR(f.slope, 2e14, 2e14 * 1e-9);  // centred sums keep the digits
  EXPECT_NEAR(f.r2, 1, 1e-9);
  EXPECT_EQ(f.n, 4u);
  // Residuals {+0.5, -0.5, -0.5, +0.5}: s² = 1 / 2, Sxx = 5, Syy = 21.
  const double xs[] = {0, 1, 2, 3}, ys[] = {1, 2, 4, 7};
  // The means are 1.5 and 3.5 and Sxy is 10, so the slope is 10 / 5 = 2 and the intercept 3.5 - 2
  // * 1.5 = 0.5.
  const LineFit g = FitLine(xs, ys);
  EXPECT_DOUBLE_EQ(g.slope, 2);
  EXPECT_DOUBLE_EQ(g.intercept, 0.5);
  EXPECT_DOUBLE_EQ(g.slope_sigma, std::sqrt(0.5 / 5));
  // The intercept variance is s²/n plus the squared mean of x times the slope variance: 0.125 +
  // 0.225 = 0.35. The covariance below is negative because the mean of x is positive, so a steeper
  // line through the centre meets x = 0 lower down.
  EXPECT_DOUBLE_EQ(g.intercept_sigma, std::sqrt(0.5 / 4 + 1.5 * 1.5 * 0.5 / 5));
  EXPECT_DOUBLE_EQ(g.covariance, -1.5 * 0.5 / 5);
  EXPECT_DOUBLE_EQ(g.r2, 1 - 1 / 21.0);
}

TEST(MottSchottky, ExactUniformJunctionGivesBackNAndVbi) {
  struct Case {
    Junction junction;
    bool per_area;
  } cases[] = {
      {{11.7, 1e16, 0.70, 0.1, 300}, false},
      {{11.7, 1e16, 0.70, 0.1, 300}, true},
      {{12.9, 3e17, 1.10, 2.0, 77}, false},
  };
  for (const Case& c : cases) {
    const Junction& j = c.junction;
    MeasuredCurve curve = UniformCurve(j, Voltages(-10, 0, 0.1));
    AnalysisSettings s{.permittivity = j.es, .temperature_k = j.temperature_k};
    if (c.per_area) {
      curve.per_area = true;
      // Turns farads into F/m², with 1e-6 taking mm² to m². The settings then carry no area, and
      // the same N must still come back.
      for (double& value : curve.capacitance) value /= j.area_mm2 * 1e-6;
    } else {
      s.area_mm2 = j.area_mm2;
    }
    const CurveAnalysis a = Analyze(curve, s);
    EXPECT_NEAR(a.fit.nd_cm3 / j.nd_cm3, 1, 1e-6);
    EXPECT_NEAR(a.fit.vbi_v, j.vbi, 1e-6);
    // The voltage where the line reaches zero lies kT/q below Vbi. At 300 K that is about 0.026 V,
    // so a Vbi of 0.70 V shows as 0.674 V.
    EXPECT_NEAR(a.fit.intercept_v, j.vbi - kBoltz * j.temperature_k / kQ, 1e-6);
    // Neither from_v nor to_v is set, so the fit picks its own range. On ideal data it must keep
    // the whole sweep, -10 to 0 V in 0.1 V steps, which is 101 points.
    EXPECT_TRUE(a.range.automatic);
    EXPECT_EQ(a.fit.line.n, 101u) << "all points are uniform";
    // The streamed at(0) is evaluated only when the check fails, and then there is a warning to
    // read.
    EXPECT_TRUE(a.warnings.empty()) << a.warnings.at(0).code;
  }
}

TEST(MottSchottky, NoTemperatureMeansNoThermalCorrection) {
  const Junction j;
  AnalysisSettings s{.permittivity = j.es, .area_mm2 = j.area_mm2};
  const CurveAnalysis a = Analyze(UniformCurve(j, Voltages(-10, 0, 0.1)), s);
  EXPECT_FALSE(a.fit.thermal_correction);
  // Exact equality holds because nothing is added to the intercept without a temperature.
  EXPECT_EQ(a.fit.vbi_v, a.fit.intercept_v);
}

TEST(MottSchottky, BarrierHeightFromNc) {
  const Junction j;
  AnalysisSettings s{.permittivity = j.es,
                     .area_mm2 = j.area_mm2,
                     .temperature_k = 300,
                     .density_of_states = 2.8e19};
  const CurveAnalysis a = Analyze(UniformCurve(j, Voltages(-10, 0, 0.1)), s);
  // Must stop the test here, since the next line dereferences the optional.
  ASSERT_TRUE(a.fit.barrier_v);
  // Barrier height is Vbi + kT/q ln(Nc/N): 0.70 + 0.02585 * ln(2800), about 0.905 V. The literals
  // 0.70 and 1e16 must agree with the defaults of Junction.
  EXPECT_NEAR(*a.fit.barrier_v, 0.70 + kBoltz * 300 / kQ * std::log(2.8e19 / 1e16), 1e-6);
}

// Noise of 0.1 % on C: N within 1 %, and the reported σN is the scatter of N
// over many noisy sweeps.
TEST(MottSchottky, NoisyDataErrorsMatchTheScatter) {
  const Junction j;
  // The range is fixed so that noise cannot change which points are fitted. Otherwise the scatter
  // of N would also contain the range choice, which the σ of a line fit does not describe.
  const AnalysisSettings s{
      .permittivity = j.es, .area_mm2 = j.area_mm2, .temperature_k = 300, .from_v = -10, .to_v = 0};
  constexpr int kSweeps = 200;
  double sum = 0, sum_squares = 0, sigma_sum = 0;
  for (unsigned seed = 1; seed <= kSweeps; ++seed) {
    const CurveAnalysis a = Analyze(UniformCurve(j, Voltages(-10, 0, 0.1), 1e-3, seed), s);
    EXPECT_NEAR(a.fit.nd_cm3 / j.nd_cm3, 1, 0.01);
    sum += a.fit.nd_cm3;
    sum_squares += a.fit.nd_cm3 * a.fit.nd_cm3;
    sigma_sum += a.fit.nd_sigma_cm3;
  }
  const double mean = sum / kSweeps;
  // Sample standard deviation from the running sums, with kSweeps - 1 because the mean comes from
  // the same data.
  const double scatter = std::sqrt((sum_squares - kSweeps * mean * mean) / (kSweeps - 1));
  // A scatter taken from 200 sweeps is itself uncertain by about 5 %, so the 20 % tolerance leaves
  // room for chance.
  EXPECT_NEAR(sigma_sum / kSweeps / scatter, 1, 0.2);
}

// The nine points 0 <= V <= 0.4 V of the 303 K solar cell (cigs-303K.txt,
// area 0.57 cm², es 10), against a plain least squares of 1/C² written here.
TEST(MottSchottky, SolarCellAgainstAnIndependentFit) {
  const double v[] = {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4};
  const double c[] = {3.417179E-08, 3.612031E-08, 3.834494E-08, 4.087667E-08, 4.385122E-08,
                      4.754167E-08, 5.258662E-08, 6.014867E-08, 7.20833E-08};
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (int i = 0; i < 9; ++i) {
    const double y = 1 / (c[i] * c[i]);
    sx += v[i], sy += y, sxx += v[i] * v[i], sxy += v[i] * y;
  }
  // Plain normal equations on raw sums are accurate enough here because the voltages start at 0
  // and stay small.
  const double slope = (9 * sxy - sx * sy) / (9 * sxx - sx * sx);
  const double intercept = (sy - slope * sx) / 9;
  const double area = 0.57e-4;
  // The slope of 1/C² is 2 / (q ε0 εs A² N) in size, solved here for N. The final 1e-6 turns m⁻³
  // into cm⁻³.
  const double nd = 2 / (kQ * kE0 * 10 * area * area * std::fabs(slope)) * 1e-6;

  MeasuredCurve curve;
  curve.voltage.assign(std::begin(v), std::end(v));
  curve.capacitance.assign(std::begin(c), std::end(c));
  // Area and temperature arrive as file facts, permittivity and range as settings. 57 mm² is the
  // 0.57e-4 m² used above.
  const FileAnalysis f =
      AnalyzeFile("cigs", OneCurve(curve, {.area_mm2 = 57, .temperature_k = 303}),
                  {.permittivity = 10, .from_v = 0, .to_v = 0.4});
  const MottSchottkyFit& fit = f.curves.at(0).fit;
  EXPECT_EQ(f.area_source, Source::kFile);
  EXPECT_NEAR(fit.nd_cm3 / nd, 1, 1e-9);
  EXPECT_NEAR(fit.intercept_v, -intercept / slope, 1e-9);
  // Fixed numbers catch what the comparison above cannot, such as a wrong kQ or kE0 shared by both
  // calculations.
  EXPECT_NEAR(fit.nd_cm3, 2.65e16, 0.01e16);
  EXPECT_NEAR(fit.intercept_v, 0.518, 0.001);
  EXPECT_NEAR(fit.line.r2, 0.9997, 0.0001);
  EXPECT_NEAR(fit.vbi_v, fit.intercept_v + kBoltz * 303 / kQ, 1e-12);
}

// A C-V data file this program saved, read here line by line: the model's Nd
// and Vd come back (the model has no kT/q term, and the file no temperature).
TEST(MottSchottky, OwnDataFileGivesBackItsModel) {
  std::ifstream in(TOMVELA_TEST_DATA "/sample_cv.txt");
  std::string line;
  // Skips the lines ahead of the number pairs; a change in the header length of the sample must be
  // matched here.
  for (int i = 0; i < 11; ++i) std::getline(in, line);
  MeasuredCurve curve;
  double v, c;
  while (in >> v >> c) {
    curve.voltage.push_back(v);
    curve.capacitance.push_back(c);
  }
  // An unopened file or a wrongly skipped header leaves the curve short or empty, and the test
  // stops here rather than in the fit.
  ASSERT_GT(curve.voltage.size(), 100u);
  const CurveAnalysis a =
      AnalyzeFile("sample_cv.txt", OneCurve(curve, {.area_mm2 = 1e-6, .permittivity = 10}), {})
          .curves.at(0);
  EXPECT_NEAR(a.fit.nd_cm3 / 1e15, 1, 1e-9);
  EXPECT_NEAR(a.fit.vbi_v / 0.6, 1, 1e-9);
}

TEST(MottSchottky, RefusalsNameTheProblem) {
  const Junction j;
  // Five points: -2, -1.5, -1, -0.5 and 0 V. The range -0.7 to 0 V in the table below therefore
  // holds only two of them, and 5 to 6 V holds none.
  const MeasuredCurve good = UniformCurve(j, Voltages(-2, 0, 0.5));
  MeasuredCurve flat = good, equal = good, non_positive = good;
  // A constant C gives a slope of 0, from which no finite N follows.
  for (double& c : flat.capacitance) c = 1e-10;
  for (double& v : equal.voltage) v = -1;
  // Squaring hides the sign, so 1/C² is the same as for the good curve. The refusal has to come
  // from looking at C itself.
  for (double& c : non_positive.capacitance) c = -c;
  const AnalysisSettings s{.permittivity = 11.7, .area_mm2 = 0.1};
  struct Case {
    MeasuredCurve curve;
    AnalysisSettings settings;
    std::string_view message;
  } cases[] = {
      {good, {.area_mm2 = 0.1}, texts::kNoPermittivity},
      {good, {.permittivity = 11.7}, texts::kNoArea},
      {good, {.permittivity = -1, .area_mm2 = 0.1}, texts::kBadPermittivity},
      {good, {.permittivity = 11.7, .area_mm2 = 0}, texts::kBadArea},
      {good, {.permittivity = 11.7, .area_mm2 = 0.1, .temperature_k = -5}, texts::kBadTemperature},
      {good,
       {.permittivity = 11.7, .area_mm2 = 0.1, .density_of_states = 0},
       texts::kBadDensityOfStates},
      {good,
       {.permittivity = 11.7, .area_mm2 = 0.1, .from_v = 5, .to_v = 6},
       texts::kRangeOutsideData},
      {good,
       {.permittivity = 11.7, .area_mm2 = 0.1, .from_v = -0.7, .to_v = 0},
       texts::kTooFewPoints},
      {flat, s, texts::kFlatLine},
      {equal, s, texts::kVoltagesEqual},
      {non_positive, s, texts::kNoUsablePoints},
  };
  for (const Case& c : cases) {
    try {
      AnalyzeFile("f.txt", OneCurve(c.curve), c.settings);
      ADD_FAILURE() << "accepted, expected " << c.message;
    } catch (const Error& e) {
      const std::string what = e.what();
      // rfind with position 0 matches only at the start, so the message must open with the file
      // name.
      EXPECT_EQ(what.rfind("ファイル f.txt", 0), 0u) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace tomvela::analysis
