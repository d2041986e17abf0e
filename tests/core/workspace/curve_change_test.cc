// SPDX-License-Identifier: GPL-3.0-or-later
// One setting for several curves: each curve takes it as its own setter
// would, one that refuses keeps what it had while the others take it, and a
// curve put back or listed again by id is as it was (the window's undo).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors/errors.h"
#include "core/workspace/workspace.h"
#include "session_curves.h"

namespace tomvela::analysis {
namespace {

using namespace testing;
using tomvela::testing::TempDir;

const Junction kSi{11.7, 1e16, 0.70, 0.1, 300};

CurveChange TextChange(CurveField field, std::string text, std::string to_text = {}) {
  return {field, std::move(text), std::move(to_text), 0};
}

// Two curves of the same junction: the first from -10 V to 0 V, the second
// from -1 V to 0 V, so that a range of -5 V to -2 V holds points of the
// first only.
AnalysisSession TwoCurves(const TempDir& dir) {
  AnalysisSession s;
  s.Add(LoadUniform(dir, "wide.csv", kSi, Voltages(-10, 0, 0.5), OptionsOf(kSi)));
  s.Add(LoadUniform(dir, "narrow.csv", kSi, Voltages(-1, 0, 0.1), OptionsOf(kSi)));
  return s;
}

TEST(ApplyChange, EachCurveTakesTheSettingOrKeepsWhatItHad) {
  TempDir dir;
  AnalysisSession s = TwoCurves(dir);

  // N = 2 / (q e0 es |slope|): GaAs's es (12.9) gives N 11.7/12.9 of Si's.
  ApplyChange(s, {0, 1}, {CurveField::kMaterial, "gaas", {}, 0});
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(s.curve(i).inputs.permittivity.value(), 12.9);
    EXPECT_EQ(s.curve(i).sources.permittivity, ValueSource::kTyped);
    EXPECT_NEAR(s.curve(i).analysis->fit.nd_cm3 / (1e16 * 11.7 / 12.9), 1, 1e-9);
  }

  // The second curve has no point in the range: it keeps its own, and says so.
  EXPECT_THROW(ApplyChange(s, {0, 1}, TextChange(CurveField::kRange, "-5", "-2")), Error);
  EXPECT_EQ(s.curve(0).inputs.from_v, -5.0);
  EXPECT_EQ(s.curve(0).analysis->range.last - s.curve(0).analysis->range.first, 7u);
  EXPECT_FALSE(s.curve(1).inputs.from_v.has_value());
  EXPECT_TRUE(s.curve(1).analysis->range.automatic);

  // A text that is no number changes no curve.
  struct Case {
    CurveChange change;
  };
  const Case refusals[] = {
      {TextChange(CurveField::kPermittivity, "x")},
      {TextChange(CurveField::kTemperature, "-1")},
      {{CurveField::kMaterial, "unobtainium", {}, 0}},
  };
  for (const Case& c : refusals) {
    SCOPED_TRACE(c.change.text);
    const CurveInputs first = s.curve(0).inputs, second = s.curve(1).inputs;
    EXPECT_THROW(ApplyChange(s, {0, 1}, c.change), Error);
    EXPECT_EQ(s.curve(0).inputs, first);
    EXPECT_EQ(s.curve(1).inputs, second);
  }
}

TEST(AnalysisSession, CurvesComeBackByIdWhereTheyWere) {
  TempDir dir;
  AnalysisSession s = TwoCurves(dir);
  const SessionCurve first = s.curve(0), second = s.curve(1);
  s.SetPermittivity(1, 23.4);
  s.Put(second);
  EXPECT_EQ(s.curve(1).inputs, second.inputs);
  EXPECT_DOUBLE_EQ(s.curve(1).analysis->fit.nd_cm3, second.analysis->fit.nd_cm3);

  s.Remove(0);
  EXPECT_EQ(s.IndexOf(first.id), std::nullopt);
  s.Put(first);  // no longer listed: left out
  EXPECT_EQ(s.size(), 1u);
  s.Insert(0, first);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s.IndexOf(first.id), 0u);
  EXPECT_EQ(s.IndexOf(second.id), 1u);
  EXPECT_EQ(s.curve(0).colour, first.colour);
}

// An undo step keeps settings, not results: the curves put back from their
// settings alone are analysed anew to the same table, a dragged range and a
// curve that cannot be analysed (its error) included.
TEST(AnalysisSession, CurvesPutBackFromTheirSettingsAloneAreAsTheyWere) {
  TempDir dir;
  AnalysisSession s = TwoCurves(dir);
  s.DragRange(0, -6, -2);
  const std::string table = s.SummaryTsv();
  const SessionCurve first = AnalysisSession::SettingsOnly(s.curve(0));
  const SessionCurve second = AnalysisSession::SettingsOnly(s.curve(1));
  EXPECT_FALSE(first.analysis.has_value());
  s.SetPermittivity(0, 23.4);
  s.SetRange(1, -0.5, -0.2);
  s.PutReanalyzed(first);
  s.PutReanalyzed(second);
  EXPECT_EQ(s.SummaryTsv(), table);

  CurveDefaults no_es = OptionsOf(kSi);
  no_es.options.permittivity.reset();
  s.Add(LoadUniform(dir, "bare.csv", kSi, Voltages(-2, 0, 0.5), no_es));
  const SessionCurve bare = s.curve(2);
  s.PutReanalyzed(AnalysisSession::SettingsOnly(bare));
  EXPECT_FALSE(s.curve(2).analysis.has_value());
  EXPECT_EQ(s.curve(2).error, bare.error);
}

// Before es or the area is known the C-V points are had all the same, in
// the file's own C (an absolute curve without an area prepared with 1 mm²).
TEST(QuickLook, PointsBeforeAnyEsAndWhatIsMissing) {
  TempDir dir;
  const std::vector<double> v = Voltages(-2, 0, 0.5);
  const std::vector<SessionCurve> bare = LoadUniform(dir, "bare.csv", kSi, v, {});
  ASSERT_EQ(bare.size(), 1u);
  EXPECT_FALSE(bare[0].analysis.has_value());
  EXPECT_EQ(MissingInputs(bare[0]),
            (std::vector<MissingInput>{MissingInput::kPermittivity, MissingInput::kArea}));
  const CurvePoints points = PointsOf(bare[0]);
  ASSERT_EQ(points.voltage.size(), v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double c_uf = UniformC(kSi, v[i]) * kSi.area_mm2 * 1e-6 * 1e6;
    EXPECT_NEAR(points.capacitance_uf[i] / c_uf, 1, 1e-12) << v[i];
    EXPECT_NEAR(points.inv_c2_uf[i] * c_uf * c_uf, 1, 1e-12) << v[i];
  }
  EXPECT_TRUE(points.density_cm3.empty());
  EXPECT_TRUE(FitOf(bare[0]).line_v.empty());

  CurveDefaults per_area;
  per_area.options.permittivity = kSi.es;
  const std::vector<SessionCurve> known = LoadUniform(dir, "pa.csv", kSi, v, per_area, true);
  EXPECT_TRUE(MissingInputs(known.at(0)).empty());
}

}  // namespace
}  // namespace tomvela::analysis
