// SPDX-License-Identifier: GPL-3.0-or-later
// N's budget as the reports say it: what each figure is, the depth N is an
// average over, the Debye marks of the profile and the T they were made at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/analysis/analysis.h"
#include "core/report/report.h"
#include "synthetic_curves.h"

namespace tomvela::analysis {
namespace {

using namespace testing;

FileAnalysis AnalyzedFile(MeasuredCurve curve, const AnalysisSettings& settings) {
  MeasuredFile file;
  file.curves.push_back(std::move(curve));
  return AnalyzeFile("d.txt", std::move(file), settings);
}

TEST(BudgetReport, TextSaysWhatEachFigureIsAndWhereNAverages) {
  const GradedJunction graded;
  const Junction uniform;  // Si 1e16 cm⁻³
  struct Case {
    const char* what;
    FileAnalysis file;
    std::vector<std::string> said, not_said;
  } cases[] = {
      {"graded, T unknown",
       AnalyzedFile(graded.Curve(0.01),
                    {.permittivity = graded.es, .from_v = -10, .to_v = -5, .eps_sigma = 0.1}),
       {"最小二乗の標準誤差", "N ∝ 1/(εs S^2)", "0.1 × N", "σ と二乗和しないで下さい",
        "N は当てはめ範囲の深さにわたる平均です", "仮定した T 300 K"},
       {}},
      {"uniform, 200 K",
       AnalyzedFile(UniformCurve(uniform, Voltages(-1, 0.66, 0.01)), {.permittivity = uniform.es,
                                                                      .area_mm2 = uniform.area_mm2,
                                                                      .temperature_k = 200,
                                                                      .from_v = -1,
                                                                      .to_v = 0}),
       {"T 200 K から", "比誘電率の相対不確かさが指定されていません"},
       {"仮定した"}},
  };
  for (const Case& c : cases) {
    const std::string text = AnalysisText({c.file});
    for (const std::string& s : c.said) EXPECT_NE(text.find(s), std::string::npos) << c.what << s;
    for (const std::string& s : c.not_said)
      EXPECT_EQ(text.find(s), std::string::npos) << c.what << s;
  }
}

// The marks reach --profile and the JSON's profile rows as the analysis made
// them, one per row.
TEST(BudgetReport, ProfileRowsCarryTheDebyeMark) {
  const Junction j;
  const FileAnalysis file = AnalyzedFile(UniformCurve(j, Voltages(-1, 0.66, 0.01)),
                                         {.permittivity = j.es, .area_mm2 = j.area_mm2});
  const CurveAnalysis& a = file.curves.at(0);
  const auto marked =
      static_cast<std::size_t>(std::count(a.shallow_points.begin(), a.shallow_points.end(), true));
  ASSERT_GT(marked, 0u);
  const std::string csv = ProfileCsv({file});
  EXPECT_EQ(csv.rfind("V,W_um,N_cm3,debye_shallow\n", 0), 0u);
  std::size_t ones = 0, at = 0;
  while ((at = csv.find(",1\n", at)) != std::string::npos) ++ones, ++at;
  EXPECT_EQ(ones, marked);
  const std::string json = AnalysisJson({file});
  std::size_t trues = 0;
  at = 0;
  while ((at = json.find("\"debye_shallow\":true", at)) != std::string::npos) ++trues, ++at;
  EXPECT_EQ(trues, marked);
}

}  // namespace
}  // namespace tomvela::analysis
