// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window's C-f spectra: C-f sweeps taken out of what a file
// read gives, ticks that leave a sweep out of the line (a step that does not
// count keeps its own reason), the Rs as typed and its refusal.
#include "core/workspace/admittance_session.h"

#include <gtest/gtest.h>

#include <string>

#include "core/errors/errors.h"

namespace tomvela::analysis {
namespace {

const std::string kData = TOMVELA_TEST_DATA "/measured/";

AdmittanceSession SessionOf(std::initializer_list<int> kelvins) {
  AdmittanceSession session(NumberFormat{','});
  for (int t : kelvins) {
    std::vector<SessionCurve> curves =
        LoadMeasured(kData + "cigs-cf-" + std::to_string(t) + "K.txt", {});
    session.Add(TakeSpectra(curves));
    EXPECT_TRUE(curves.empty()) << "a C-f file leaves no C-V curve";
  }
  return session;
}

TEST(AdmittanceSession, TakeSpectraLeavesTheCvCurves) {
  std::vector<SessionCurve> curves = LoadMeasured(kData + "cigs-303K.txt", {});
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_TRUE(TakeSpectra(curves).empty());
  EXPECT_EQ(curves.size(), 1u);
}

TEST(AdmittanceSession, UntickedSweepsLeaveTheLineAndComeBack) {
  AdmittanceSession session = SessionOf({123, 143, 163, 183});
  ASSERT_EQ(session.size(), 4u);
  ASSERT_TRUE(session.result().arrhenius);
  EXPECT_EQ(session.result().arrhenius->temperatures_k.size(), 3u);

  struct Case {
    std::size_t row;
    bool included;
    std::string_view reason;  // of that row afterwards
    std::size_t on_line;
  };
  const Case cases[] = {
      {1, false, "left_out", 2},
      {3, false, "merges_with_rolloff", 2},  // not usable anyway: its own reason stays
      {1, true, "", 3},
  };
  for (const Case& c : cases) {
    session.SetIncluded(c.row, c.included);
    EXPECT_EQ(session.Included(c.row), c.included);
    EXPECT_EQ(session.result().temperatures[c.row].reason, c.reason);
    EXPECT_EQ(session.result().arrhenius->temperatures_k.size(), c.on_line);
  }
}

TEST(AdmittanceSession, SeriesResistanceAsTypedOrRefused) {
  AdmittanceSession session = SessionOf({123, 143});
  EXPECT_TRUE(session.series_resistance().automatic);
  const double auto_rs = session.result().temperatures[0].rs_ohm;
  EXPECT_GT(auto_rs, 0);

  session.EnterSeriesResistance(" 2,5 ");
  EXPECT_FALSE(session.series_resistance().automatic);
  EXPECT_EQ(session.result().temperatures[0].rs_ohm, 2.5);
  session.EnterSeriesResistance("");
  EXPECT_EQ(session.result().temperatures[0].rs_ohm, 0);

  for (const char* refused : {"3000", "x"}) {
    EXPECT_THROW(session.EnterSeriesResistance(refused), Error) << refused;
    EXPECT_EQ(session.result().temperatures[0].rs_ohm, 0) << "unchanged after " << refused;
    EXPECT_FALSE(session.series_resistance().ohm);
  }
  session.EnterSeriesResistance("auto");
  EXPECT_EQ(session.result().temperatures[0].rs_ohm, auto_rs);
}

}  // namespace
}  // namespace tomvela::analysis
