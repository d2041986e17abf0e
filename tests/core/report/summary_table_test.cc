// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/analysis/analysis.h"
#include "core/report/report.h"

namespace tomvela::analysis {
namespace {

constexpr char kHeader[] =
    "file,sweep,temperature_K,frequency_Hz,from_V,to_V,points,nd_cm3,nd_sigma_cm3,"
    "nd_sigma_area_cm3,nd_sigma_eps_cm3,w_from_um,w_to_um,nd_profile_min_cm3,nd_profile_max_cm3,"
    "intercept_V,intercept_sigma_V,vbi_V,vbi_sigma_V,r2,"
    "doping_type,bias_convention,warnings\n";

// A fit over points 1..3 of four, made by hand: only the summary reads it.
CurveAnalysis Fitted(double vbi_sigma_v) {
  CurveAnalysis a;
  a.sweep = 2;
  a.curve.voltage = {-3, -2, -1, 0};
  a.range = {1, 4};
  a.fit.nd_cm3 = 1e16;
  a.fit.nd_sigma_cm3 = 2.5e13;
  a.nd_sigma_eps_cm3 = 1.25e15;
  a.depth = {0.5, 1.25, 9e15, 1.1e16};
  a.fit.intercept_v = -0.5;
  a.fit.intercept_sigma_v = 0.01;
  a.fit.vbi_v = 0.525;
  a.fit.vbi_sigma_v = vbi_sigma_v;
  a.fit.line.r2 = 0.999;
  a.fit.bias = BiasConvention::kReversePositive;
  a.warnings = {texts::kNonUniform, texts::kExtrapolatedVbi};
  return a;
}

// Every cell of a row: numbers in full, what the curve lacks empty, the texts
// as scripts read them; a value that is not finite is an empty cell too.
TEST(SummaryTable, RowsWriteEveryColumnInFull) {
  CurveAnalysis a = Fitted(0.01);
  EXPECT_EQ(SummaryHeaderLine(kCsvSeparator), kHeader);
  EXPECT_EQ(SummaryRowLine({"=a,b.txt", a.sweep, 300, 1e6, DopingType::kP, a}, kCsvSeparator),
            "\"'=a,b.txt\",2,300,1e+06,-2,0,3,1e+16,2.5e+13,,1.25e+15,0.5,1.25,9e+15,1.1e+16,"
            "-0.5,0.01,0.525,0.01,0.999,"
            "p,reverse-positive,non_uniform;extrapolated_vbi\n");
  a.nd_sigma_area_cm3 = 1e15;
  a.nd_sigma_eps_cm3.reset();
  a.depth.profile_min_cm3.reset();
  a.depth.profile_max_cm3.reset();
  a.fit.vbi_sigma_v = std::numeric_limits<double>::quiet_NaN();
  a.warnings.clear();
  EXPECT_EQ(
      SummaryRowLine({"=a,b.txt", 1, std::nullopt, std::nullopt, std::nullopt, a}, kTsvSeparator),
      "'=a,b.txt\t1\t\t\t-2\t0\t3\t1e+16\t2.5e+13\t1e+15\t\t0.5\t1.25\t\t\t-0.5\t0.01\t0.525\t\t"
      "0.999\t\treverse-positive\t\n");
  EXPECT_EQ(SummaryFailedLine("=x.txt", kCsvSeparator), "'=x.txt,failed,,,,,,,,,,,,,,,,,,,,,\n");
}

}  // namespace
}  // namespace tomvela::analysis
