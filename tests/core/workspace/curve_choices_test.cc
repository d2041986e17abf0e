// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window's choices through the session: the bias convention
// refits with the convention chosen, the doping type names N, the N(W)
// window profiles again; a window that is not odd and at least 3 is refused.
// Vbi is computed here from the closed form.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/errors/errors.h"
#include "core/language/language.h"
#include "core/workspace/workspace.h"
#include "session_curves.h"

namespace tomvela::analysis {
namespace {

using namespace testing;
using tomvela::testing::TempDir;

const Junction kSi{11.7, 1e16, 0.70, 0.1, 300};

// The uniform junction recorded with reverse bias positive: the file's V is
// the junction's -V.
AnalysisSession ReversePositiveSession(const TempDir& dir) {
  std::string text = "Voltage [V],Capacitance [F]\n";
  for (double v : Voltages(0, 5, 0.25)) {
    char row[80];
    std::snprintf(row, sizeof row, "%.17g,%.17g\n", v, UniformC(kSi, -v) * kSi.area_mm2 * 1e-6);
    text += row;
  }
  const std::string path = dir.File("reverse.csv");
  tomvela::testing::WriteFile(path, text);
  AnalysisSession s;
  s.Add(LoadMeasured(path, OptionsOf(kSi)));
  return s;
}

TEST(CurveChoices, BiasChoiceDecidesVbisSignAndSaysHowItWasKnown) {
  const double kt_q = kBoltz * kSi.temperature_k / kQ;
  const double v0 = -(kSi.vbi - kt_q);  // the intercept on the file's axis
  struct Case {
    std::size_t choice;  // in BiasChoices()
    BiasConvention used;
    bool chosen;
    double vbi;
  } cases[] = {
      {0, BiasConvention::kReversePositive, false, -v0 + kt_q},  // 0.7 V, from the slope
      {1, BiasConvention::kForwardPositive, true, v0 + kt_q},    // the sign taken as given
      {2, BiasConvention::kReversePositive, true, -v0 + kt_q},
  };
  TempDir dir;
  AnalysisSession s = ReversePositiveSession(dir);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.choice);
    s.SetBias(0, BiasChoices()[k.choice].bias);
    EXPECT_EQ(BiasChoiceOf(s.curve(0).inputs.bias), k.choice);
    const MottSchottkyFit& fit = s.curve(0).analysis.value().fit;
    EXPECT_NEAR(fit.intercept_v, v0, 1e-9);
    EXPECT_NEAR(fit.vbi_v, k.vbi, 1e-9);
    EXPECT_EQ(fit.bias, k.used);
    EXPECT_EQ(fit.bias_from_option, k.chosen);
    const std::string used = BiasUsedText(fit);
    EXPECT_NE(
        used.find(Translate(k.used == BiasConvention::kForwardPositive ? texts::kForwardPositive
                                                                       : texts::kReversePositive)),
        std::string::npos)
        << used;
    EXPECT_NE(used.find(Translate(k.chosen ? texts::kBiasChosen : texts::kBiasFromSlope)),
              std::string::npos)
        << used;
  }
}

TEST(CurveChoices, DopingTypeNamesTheDensityOnly) {
  TempDir dir;
  AnalysisSession s = ReversePositiveSession(dir);
  const double nd = s.curve(0).analysis.value().fit.nd_cm3;
  const std::string_view labels[] = {texts::kDopingDensityLabel, texts::kDonorDensityLabel,
                                     texts::kAcceptorDensityLabel};
  for (std::size_t choice = 0; choice < DopingChoices().size(); ++choice) {
    s.SetDopingType(0, DopingChoices()[choice].type);
    EXPECT_EQ(DopingChoiceOf(s.curve(0).inputs.doping_type), choice);
    EXPECT_EQ(DensityLabel(s.curve(0).inputs.doping_type), labels[choice]);
    EXPECT_EQ(s.curve(0).analysis.value().fit.nd_cm3, nd);
  }
}

TEST(CurveChoices, ProfileWindowIsAnOddWholeNumberOfAtLeastThree) {
  TempDir dir;
  AnalysisSession s = ReversePositiveSession(dir);
  EXPECT_EQ(s.curve(0).inputs.profile_window, 5u);
  s.EnterProfileWindow(0, "7");
  EXPECT_EQ(s.curve(0).inputs.profile_window, 7u);
  EXPECT_EQ(SettingsOf(s.curve(0)).profile_window, 7u);
  for (const char* bad : {"4", "1", "5.5", "-3", "x", "1e300"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(s.EnterProfileWindow(0, bad), Error);
    EXPECT_EQ(s.curve(0).inputs.profile_window, 7u);
    EXPECT_TRUE(s.curve(0).analysis.has_value());
  }
}

TEST(CurveChoices, TheOptionsChoicesAreTheCurvesFirst) {
  TempDir dir;
  CurveDefaults d = OptionsOf(kSi);
  d.options.bias = BiasConvention::kForwardPositive;
  d.options.doping_type = DopingType::kN;
  d.options.profile_window = 3;
  const SessionCurve c = LoadUniform(dir, "si.csv", kSi, Voltages(-5, 0, 0.25), d).at(0);
  EXPECT_EQ(c.inputs.bias, BiasConvention::kForwardPositive);
  EXPECT_EQ(c.inputs.doping_type, DopingType::kN);
  EXPECT_EQ(c.inputs.profile_window, 3u);
  EXPECT_TRUE(c.analysis.value().fit.bias_from_option);
}

}  // namespace
}  // namespace tomvela::analysis
