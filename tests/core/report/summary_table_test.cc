// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/analysis/analysis.h"
#include "core/errors/errors.h"
#include "core/report/report.h"

namespace tomvela::analysis {
namespace {

// A fit over points 1..3 of four, made by hand: only the summary reads it.
CurveAnalysis Fitted(double vbi_sigma_v) {
  CurveAnalysis a;
  a.sweep = 2;
  a.curve.voltage = {-3, -2, -1, 0};
  a.range = {1, 4};
  a.fit.nd_cm3 = 1e16;
  a.fit.nd_sigma_cm3 = 2.5e13;
  a.fit.intercept_v = 0.5;
  a.fit.vbi_v = 0.525;
  a.fit.vbi_sigma_v = vbi_sigma_v;
  a.fit.line.r2 = 0.999;
  return a;
}

// The two layouts share the cells but not their order, their headers, the
// file's quoting or what becomes of a value that is not finite.
TEST(SummaryTable, EachLayoutWritesTheSameCurveItsOwnWay) {
  const CurveAnalysis a = Fitted(0.01);
  const SummaryCurve curve{"=a,b.txt", a.sweep, 300, a};
  EXPECT_EQ(
      SummaryHeaderLine(kOptionSummary),
      "file,sweep,temperature_K,from_V,to_V,nd_cm3,nd_sigma_cm3,vbi_V,vbi_sigma_V,r2,points\n");
  EXPECT_EQ(SummaryRowLine(curve, kOptionSummary),
            "\"'=a,b.txt\",2,300,-2,0,1e+16,2.5e+13,0.525,0.01,0.999,3\n");
  EXPECT_EQ(SummaryFailedLine("x.txt", kOptionSummary), "x.txt,failed,,,,,,,,,\n");
  EXPECT_EQ(SummaryRowLine(curve, CopySummary('\t')),
            "=a,b.txt\t2\t300\t-2\t0\t3\t1e+16\t2.5e+13\t0.5\t0.525\t0.01\t0.999\n");
  EXPECT_EQ(SummaryRowLine({"a.txt", 1, std::nullopt, a}, CopySummary(',')),
            "a.txt,1,,-2,0,3,1e+16,2.5e+13,0.5,0.525,0.01,0.999\n");

  const CurveAnalysis unknown_sigma = Fitted(std::numeric_limits<double>::quiet_NaN());
  const SummaryCurve nan{"a.txt", 1, 300, unknown_sigma};
  EXPECT_EQ(SummaryRowLine(nan, CopySummary(',')),
            "a.txt,1,300,-2,0,3,1e+16,2.5e+13,0.5,0.525,,0.999\n");
  EXPECT_THROW(SummaryRowLine(nan, kOptionSummary), Error);
}

}  // namespace
}  // namespace tomvela::analysis
