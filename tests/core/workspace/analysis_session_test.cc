// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis session: where each curve's es, area and T come from, the
// setters' refits and refusals, and the summary table as a script reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/errors/errors.h"
#include "core/measured/measured.h"
#include "core/report/report.h"
#include "core/workspace/workspace.h"
#include "session_curves.h"

namespace tomvela::analysis {
namespace {

using namespace testing;
using tomvela::testing::TempDir;

// The tests check how files become analysed curves and how a session changes them. Most write a
// file for an ideal uniform junction, load it with LoadMeasured, hand the curves to an
// AnalysisSession, call a setter and compare the refitted N, Vbi and point count with values
// worked out from the junction. Set methods take numbers, while Enter methods take a field's text
// and read it in the session's number format. A refused change throws Error, and the tests then
// look at which inputs and results stayed. The last test compares the session's tables with the
// command line's.
const std::string kCigs = std::string(TOMVELA_TEST_DATA) + "/measured/cigs-303K.txt";
// εs, N in cm⁻³, Vbi in V, area in mm² and T in K. The expected results below are worked from
// these numbers, so changing one means reworking them.
const Junction kSi{11.7, 1e16, 0.70, 0.1, 300};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// kT/q in volts, about 0.02585 at 300 K and 0.01723 at 200 K. The analysis adds it to the fitted
// intercept V0 to get Vbi.
double ThermalVolts(double t) { return kBoltz * t / kQ; }

// std::getline gives no field after a final separator, so one is added by hand: "a," yields "a"
// and "". Table rows need this because their last cell, the warnings, may be empty. Quotes are not
// understood, so a quoted CSV name with a comma in it would be cut in two.
std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, separator);) fields.push_back(f);
  if (!line.empty() && line.back() == separator) fields.emplace_back();
  return fields;
}

// The lines of a text that ends with a line end.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines = Split(text, '\n');
  // Split leaves an empty entry after the last line end; without dropping it the line counts would
  // be one too high.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// Equal, to the rounding of a unit conversion (the file's 0.57 cm²).
void ExpectSame(std::optional<double> got, std::optional<double> expected) {
  // Leaves the helper when just one side has a value, so the dereference below happens only with
  // both set.
  ASSERT_EQ(got.has_value(), expected.has_value());
  if (expected) {
    // The tolerance scales with the value, 5.7e-11 for an area of 57. For an expected 0 it is 0,
    // so the match must be exact.
    EXPECT_NEAR(*got, *expected, *expected * 1e-12);
  }
}

// The sources stand in the order εs, area, T, here for a curve whose three values all came from
// the options.
CurveSources OptionsSources() {
  return {ValueSource::kOption, ValueSource::kOption, ValueSource::kOption};
}

AnalysisSession SessionOf(std::vector<SessionCurve> curves) {
  AnalysisSession s;
  s.Add(std::move(curves));
  return s;
}

TEST(LoadMeasured, InputsComeFromOptionsThenFileThenFields) {
  TempDir dir;
  CurveDefaults area_only;
  area_only.options.area_mm2 = 0.1;
  // Each row gives the options, the two window fields, then the expected inputs, sources and
  // error. In the first row the field's area 2 loses to the file's 57 mm², while the field's εs 10
  // is used because the file has none.
  struct Case {
    const char* what;
    std::string path;  // empty: a uniform Si file without metadata
    AnalysisSettings options;
    std::optional<double> field_es, field_area;
    std::optional<double> es, area, t;
    CurveSources sources;
    std::string_view error;  // empty: analysed
  } cases[] = {
      {"fields fill the gaps",
       kCigs,
       {},
       10,
       2,
       10,
       57,
       303,
       {ValueSource::kMainWindow, ValueSource::kFile, ValueSource::kFile},
       {}},
      {"options win",
       kCigs,
       {.permittivity = 13, .area_mm2 = 1, .temperature_k = 250},
       10,
       2,
       13,
       1,
       250,
       {ValueSource::kOption, ValueSource::kOption, ValueSource::kOption},
       {}},
      {"no es anywhere",
       kCigs,
       {},
       {},
       2,
       {},
       57,
       303,
       {ValueSource::kNone, ValueSource::kFile, ValueSource::kFile},
       texts::kNoPermittivityField},
      {"field area, no file area",
       "",
       {},
       11.7,
       0.1,
       11.7,
       0.1,
       {},
       {ValueSource::kMainWindow, ValueSource::kMainWindow, ValueSource::kNone},
       {}},
      {"no area for absolute C",
       "",
       {},
       11.7,
       {},
       11.7,
       {},
       {},
       {ValueSource::kMainWindow, ValueSource::kNone, ValueSource::kNone},
       texts::kNoAreaField},
      {"a bad option is kept, and refused",
       "",
       {.permittivity = 0},
       5,
       0.1,
       0,
       0.1,
       {},
       {ValueSource::kOption, ValueSource::kMainWindow, ValueSource::kNone},
       texts::kBadPermittivity},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = c.path;
    if (path.empty()) {
      path = dir.File("si.csv");
      // This file carries neither area nor temperature, so they can come only from an option or a
      // field, or stay empty.
      tomvela::testing::WriteFile(path, UniformCsv(kSi, Voltages(-10, 0, 0.5)));
    }
    CurveDefaults d{c.options, c.field_es, c.field_area};
    const std::vector<SessionCurve> curves = LoadMeasured(path, d);
    ASSERT_EQ(curves.size(), 1u);
    const SessionCurve& s = curves[0];
    EXPECT_EQ(s.file, path);
    ExpectSame(s.inputs.permittivity, c.es);
    ExpectSame(s.inputs.area_mm2, c.area);
    ExpectSame(s.inputs.temperature_k, c.t);
    EXPECT_EQ(s.sources, c.sources);
    // Loading sets no range ends; the fit range is then chosen automatically.
    EXPECT_FALSE(s.inputs.from_v || s.inputs.to_v);
    if (c.error.empty()) {
      EXPECT_TRUE(s.analysis.has_value());
      EXPECT_EQ(s.error, "");
    } else {
      EXPECT_FALSE(s.analysis.has_value());
      // A curve that cannot be analysed is still returned, with its inputs kept and an error
      // naming the file, the sweep and the reason.
      EXPECT_EQ(s.error, "ファイル " + path + " (掃引 1): " + std::string(c.error));
    }
  }
}

// A file of sweeps at 200 and 300 K, its temperature column stepping between
// them: each curve takes its own T, unless an option gives one for all.
TEST(AnalysisSession, EachSweepOfAFileAtSeveralTemperaturesHasItsOwn) {
  TempDir dir;
  std::string text = "Voltage [V],Capacitance [F],T [K]\n";
  for (const double kelvin : {200.0, 300.0}) {
    const Junction j{11.7, 1e16, 0.70, 0.1, kelvin};
    for (const double v : Voltages(-2, 0, 0.25)) {
      char row[96];
      // UniformC is per square metre. The area of 0.1 mm² is 1e-7 m², which makes the column
      // farads, and 17 digits let each double read back unchanged.
      std::snprintf(row, sizeof row, "%.17g,%.17g,%g\n", v, UniformC(j, v) * j.area_mm2 * 1e-6,
                    kelvin);
      text += row;
    }
  }
  const std::string path = dir.File("two-temperatures.csv");
  tomvela::testing::WriteFile(path, text);
  struct Case {
    std::optional<double> option;
    double t[2];
    ValueSource source;
  } cases[] = {
      {std::nullopt, {200, 300}, ValueSource::kFile},
      {250, {250, 250}, ValueSource::kOption},
  };
  for (const Case& c : cases) {
    CurveDefaults d;
    // An empty optional here means no temperature option, which leaves each sweep its own T from
    // the file.
    d.options = {.permittivity = 11.7, .area_mm2 = 0.1, .temperature_k = c.option};
    const std::vector<SessionCurve> curves = LoadMeasured(path, d);
    ASSERT_EQ(curves.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      ExpectSame(curves[i].inputs.temperature_k, c.t[i]);
      EXPECT_EQ(curves[i].sources.temperature, c.source);
      ASSERT_TRUE(curves[i].analysis.has_value()) << curves[i].error;
      // Vbi returns to 0.70 only with the T each sweep was made at. Reading the 200 K sweep at 250
      // K would shift kT/q by about 4.3 mV, far outside the tolerance.
      if (!c.option) {
        EXPECT_NEAR(curves[i].analysis->fit.vbi_v, 0.70, 1e-6);
      }
    }
  }
}

TEST(LoadMeasured, OneCurvePerSweep) {
  const std::string path = std::string(TOMVELA_TEST_DATA) + "/measured/bpw34-1.csv";
  const std::vector<SessionCurve> curves = LoadMeasured(path, {{}, 11.7, 7.5});
  ASSERT_EQ(curves.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    // Sweeps are numbered from 1, curves in the vector from 0.
    EXPECT_EQ(curves[i].sweep, static_cast<int>(i) + 1);
    EXPECT_EQ(curves[i].kind, FileKind::kParameterAnalyser);
    EXPECT_EQ(curves[i].measured->sweep, static_cast<int>(i) + 1);
    EXPECT_TRUE(curves[i].analysis) << curves[i].error;
  }
}

TEST(LoadMeasured, UnreadableFileThrowsNamingIt) {
  // A file that cannot be read throws, unlike a missing εs or area, which is stored in the curve's
  // error.
  try {
    LoadMeasured("/nonexistent/a.csv", {});
    FAIL();
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/a.csv"), std::string::npos);
  }
}

TEST(LoadMeasured, UniformJunctionGivesBackNAndVbiOverAllPoints) {
  TempDir dir;
  const std::vector<double> v = Voltages(-10, 0, 0.5);
  const SessionCurve c = LoadUniform(dir, "si.csv", kSi, v, OptionsOf(kSi)).at(0);
  ASSERT_TRUE(c.analysis) << c.error;
  EXPECT_TRUE(c.analysis->range.automatic);
  // The last index is one past the final point, so the difference is the number of points: 21 for
  // -10 to 0 V in 0.5 V steps.
  EXPECT_EQ(c.analysis->range.last - c.analysis->range.first, v.size());
  EXPECT_NEAR(c.analysis->fit.nd_cm3, 1e16, 1e16 * 1e-9);
  EXPECT_NEAR(c.analysis->fit.vbi_v, 0.7, 1e-9);
}

// The window and tomvela-cli --analyze must agree to the bit.
TEST(AnalysisSession, RefitMatchesTheCommandLinesAnalysis) {
  CurveDefaults d;
  d.options.permittivity = 10;
  AnalysisSession s = SessionOf(LoadMeasured(kCigs, d));
  // The ends are given high end first on purpose; the session must put them in order to match the
  // 0.0 to 0.4 V of the settings below.
  s.SetRange(0, 0.4, 0.0);
  AnalysisSettings cli{.permittivity = 10, .from_v = 0.0, .to_v = 0.4};
  const CurveAnalysis expected = AnalyzeFile(kCigs, ReadMeasuredFile(kCigs, {}), cli).curves.at(0);
  const CurveAnalysis& got = *s.curve(0).analysis;
  EXPECT_EQ(got.range.last - got.range.first, 9u);
  EXPECT_EQ(got.range.first, expected.range.first);
  // Compared without a tolerance, so both routes have to do the same arithmetic on the same
  // points.
  EXPECT_EQ(got.fit.nd_cm3, expected.fit.nd_cm3);
  EXPECT_EQ(got.fit.vbi_v, expected.fit.vbi_v);
  EXPECT_EQ(got.fit.vbi_sigma_v, expected.fit.vbi_sigma_v);
  EXPECT_EQ(got.warnings.size(), expected.warnings.size());
}

TEST(AnalysisSession, SettersRefitWithTheNewValue) {
  TempDir dir;
  // The junction's V0 is 0.7 - 0.02585 = 0.6741 V. With T unknown nothing is added and Vbi is V0
  // itself; with T set to 200 K it becomes 0.6741 + 0.01723 = 0.6914 V.
  const double kt300 = ThermalVolts(300), kt200 = ThermalVolts(200);
  struct Case {
    const char* what;
    std::function<void(AnalysisSession&)> set;
    double nd, vbi;
    // Points in the range, both ends included: -5 to -1 V in 0.5 V steps gives 9, and -2 V to an
    // open end, which runs to 0 V, gives 5.
    std::size_t points;
  } cases[] = {
      // N = 2 / (q e0 es |slope|): twice es halves N.
      {"es doubled", [](AnalysisSession& s) { s.SetPermittivity(0, 23.4); }, 5e15, 0.7, 21},
      // c = C / A: twice A makes 1/c² and its slope four times larger, V0 stays.
      {"area doubled", [](AnalysisSession& s) { s.SetArea(0, 0.2); }, 2.5e15, 0.7, 21},
      {"T unknown", [](AnalysisSession& s) { s.SetTemperature(0, std::nullopt); }, 1e16,
       0.7 - kt300, 21},
      {"T 200 K", [](AnalysisSession& s) { s.SetTemperature(0, 200); }, 1e16, 0.7 - kt300 + kt200,
       21},
      {"range reversed", [](AnalysisSession& s) { s.SetRange(0, -1.0, -5.0); }, 1e16, 0.7, 9},
      {"range from only", [](AnalysisSession& s) { s.SetRange(0, -2.0, std::nullopt); }, 1e16, 0.7,
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh session, so the changes do not add up.
    AnalysisSession s =
        SessionOf(LoadUniform(dir, "si.csv", kSi, Voltages(-10, 0, 0.5), OptionsOf(kSi)));
    c.set(s);
    const CurveAnalysis& a = *s.curve(0).analysis;
    EXPECT_NEAR(a.fit.nd_cm3, c.nd, c.nd * 1e-9);
    EXPECT_NEAR(a.fit.vbi_v, c.vbi, 1e-9);
    EXPECT_EQ(a.range.last - a.range.first, c.points);
  }
  AnalysisSession s =
      SessionOf(LoadUniform(dir, "si.csv", kSi, Voltages(-10, 0, 0.5), OptionsOf(kSi)));
  s.SetRange(0, -1.0, -5.0);
  // The ends are stored in ascending order, whichever was given first.
  EXPECT_EQ(s.curve(0).inputs.from_v, -5.0);
  EXPECT_EQ(s.curve(0).inputs.to_v, -1.0);
  // Clearing both ends returns the curve to the automatic range.
  s.SetRange(0, std::nullopt, std::nullopt);
  EXPECT_TRUE(s.curve(0).analysis->range.automatic);
}

// The uniform junction behind Rs = 10 kΩ, measured as Cp and G at 1 MHz: the
// parallel model reads a C that is not the junction's; the series model
// (Cs of R + C is C) or Rs removed gives the junction's N back.
TEST(AnalysisSession, ModelAndSeriesResistanceConvertThePointsAgain) {
  TempDir dir;
  constexpr double kOmega = 2 * std::numbers::pi * 1e6, kRs = 1e4;
  std::string text = "Frequency: 1 MHz\nV,Cp [F],G [S]\n";
  for (const double v : Voltages(-10, 0, 0.5)) {
    const double c = UniformC(kSi, v) * kSi.area_mm2 * 1e-6;
    // The admittance of Rs in series with C. A parallel reading of it is G = Re Y and Cp = Im Y /
    // ω = C / (1 + (ω Rs C)²), so Cp falls short of C, and by more where C is large.
    const std::complex<double> y = 1.0 / (kRs + 1.0 / std::complex<double>(0, kOmega * c));
    // A %.17g number takes at most 24 characters; three of them with two commas, the line end and
    // the terminator need 76.
    char row[96];
    std::snprintf(row, sizeof row, "%.17g,%.17g,%.17g\n", v, y.imag() / kOmega, y.real());
    text += row;
  }
  tomvela::testing::WriteFile(dir.File("rs.csv"), text);
  AnalysisSession s = SessionOf(LoadMeasured(dir.File("rs.csv"), OptionsOf(kSi)));
  // Looks the curve up on each call, so every use sees the result of the latest refit.
  const auto nd = [&s] { return s.curve(0).analysis->fit.nd_cm3; };
  EXPECT_GT(std::abs(nd() / 1e16 - 1), 1e-2);  // Cp is not the junction's C

  s.SetModel(0, CapacitanceModel::kSeries);
  EXPECT_NEAR(nd(), 1e16, 1e16 * 1e-9);
  // The model goes back to the default first, so that removing Rs has to restore N by itself.
  s.SetModel(0, std::nullopt);
  s.EnterSeriesResistance(0, "10000");
  EXPECT_EQ(s.curve(0).inputs.impedance.rs_ohm, kRs);
  EXPECT_NEAR(nd(), 1e16, 1e16 * 1e-9);
  EXPECT_EQ(s.curve(0).analysis->impedance.rs_ohm, kRs);

  for (const char* refused : {"-1", "x"}) {
    EXPECT_THROW(s.EnterSeriesResistance(0, refused), Error) << refused;
    // Neither a negative resistance nor a text that is no number may replace the accepted 10 kΩ.
    EXPECT_EQ(s.curve(0).inputs.impedance.rs_ohm, kRs);
  }
  // A blank field takes Rs away again, and the error in N returns with it.
  s.EnterSeriesResistance(0, " ");
  EXPECT_FALSE(s.curve(0).inputs.impedance.rs_ohm);
  EXPECT_GT(std::abs(nd() / 1e16 - 1), 1e-2);
}

// The series-resistance guard judges the range's points: Re Z falls from
// 1 kΩ to 500 Ω at -5 V, so 800 Ω passes over -10..-6 V, a wider range is
// then refused and the curve keeps its range; auto takes the sweep's 500 Ω.
TEST(AnalysisSession, SeriesResistanceIsGuardedOverTheRange) {
  TempDir dir;
  constexpr double kOmega = 2 * std::numbers::pi * 1e6;
  std::string text = "Frequency: 1 MHz\nV,Z' [Ohm],Z'' [Ohm]\n";
  for (const double v : Voltages(-10, 0, 0.5)) {
    const double c = UniformC(kSi, v) * kSi.area_mm2 * 1e-6;
    char row[96];
    // The real part is stepped, 1 kΩ below -5 V and 500 Ω from -5 V up, while the imaginary part
    // stays that of the junction's C alone.
    std::snprintf(row, sizeof row, "%.17g,%.17g,%.17g\n", v, v < -5 ? 1000.0 : 500.0,
                  -1 / (kOmega * c));
    text += row;
  }
  tomvela::testing::WriteFile(dir.File("z.csv"), text);
  AnalysisSession s = SessionOf(LoadMeasured(dir.File("z.csv"), OptionsOf(kSi)));
  // The range must be narrowed before the resistance is entered: over the whole sweep 800 Ω
  // exceeds the 500 Ω points and would be refused.
  s.EnterRange(0, "-10", "-6");
  s.EnterSeriesResistance(0, "800");
  EXPECT_EQ(s.curve(0).analysis->impedance.rs_ohm, 800.0);
  EXPECT_THROW(s.EnterRange(0, "-10", "0"), Error);
  // The refused range leaves no trace: the upper end is still -6 V and the fit still uses 800 Ω.
  EXPECT_EQ(s.curve(0).inputs.to_v, -6.0);
  EXPECT_EQ(s.curve(0).analysis->impedance.rs_ohm, 800.0);

  s.EnterSeriesResistance(0, " auto ");
  EXPECT_TRUE(s.curve(0).inputs.impedance.rs_automatic);
  // The range still stops at -6 V, where Re Z is 1 kΩ, so 500 Ω can only come from points outside
  // it.
  EXPECT_NEAR(*s.curve(0).analysis->impedance.rs_ohm, 500, 500 * 1e-9);
  EXPECT_TRUE(s.curve(0).analysis->impedance.rs_estimated);
}

// A dragged range takes the nearest measured voltage at each end (points
// every 0.5 V from -10 to 0), in either order.
TEST(AnalysisSession, DraggedRangeEndsAreMeasuredVoltages) {
  TempDir dir;
  struct Case {
    // -5.2019 is 0.2019 V from -5.0 and 0.2981 V from -5.5, so it goes to -5.0; -7.76 goes to
    // -8.0, 0.24 V away against 0.26 V. Ends beyond the sweep, such as -12 and 3, stop at its
    // first and last points.
    double from, to;
    double from_v, to_v;
    std::size_t points;
  } cases[] = {
      {-5.2019047619047617, -0.9, -5.0, -1.0, 9},
      {-0.0619047619047617, -7.76, -8.0, 0.0, 17},
      {-12, 3, -10, 0, 21},
  };
  for (const Case& c : cases) {
    AnalysisSession s =
        SessionOf(LoadUniform(dir, "si.csv", kSi, Voltages(-10, 0, 0.5), OptionsOf(kSi)));
    s.DragRange(0, c.from, c.to);
    EXPECT_EQ(s.curve(0).inputs.from_v, c.from_v) << c.from;
    EXPECT_EQ(s.curve(0).inputs.to_v, c.to_v) << c.from;
    EXPECT_EQ(s.curve(0).analysis->range.last - s.curve(0).analysis->range.first, c.points);
  }
}

TEST(AnalysisSession, RefusedValueKeepsInputsAndResults) {
  TempDir dir;
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::function<void(AnalysisSession&)> set;
    std::string_view message;
  } cases[] = {
      {"es 0", [](AnalysisSession& s) { s.SetPermittivity(0, 0); }, texts::kBadPermittivity},
      {"es NaN", [](AnalysisSession& s) { s.SetPermittivity(0, kNaN); }, texts::kBadPermittivity},
      {"area negative", [](AnalysisSession& s) { s.SetArea(0, -1); }, texts::kBadArea},
      {"area infinite", [inf](AnalysisSession& s) { s.SetArea(0, inf); }, texts::kBadArea},
      {"T 0 K", [](AnalysisSession& s) { s.SetTemperature(0, 0); }, texts::kBadTemperature},
      {"range beyond the data", [](AnalysisSession& s) { s.SetRange(0, 5.0, 6.0); },
       texts::kRangeOutsideData},
      {"range NaN", [](AnalysisSession& s) { s.SetRange(0, kNaN, 1.0); }, texts::kBadRange},
      {"range of two points", [](AnalysisSession& s) { s.SetRange(0, -10.0, -9.5); },
       texts::kTooFewPoints},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnalysisSession s =
        SessionOf(LoadUniform(dir, "si.csv", kSi, Voltages(-10, 0, 0.5), OptionsOf(kSi)));
    // Moves the range off the automatic one, so a setter that fell back to defaults on failure
    // would be noticed.
    s.SetRange(0, -6.0, -2.0);
    // Inputs and analysis are copied before the setter runs; references would follow the session
    // and could not show a change.
    const CurveInputs before = s.curve(0).inputs;
    const CurveAnalysis was = *s.curve(0).analysis;
    try {
      c.set(s);
      // Reached only if the setter did not throw.
      ADD_FAILURE() << "accepted";
    } catch (const Error& e) {
      EXPECT_EQ(e.what(), std::string(c.message));
    }
    EXPECT_EQ(s.curve(0).inputs, before);
    const CurveAnalysis& now = *s.curve(0).analysis;
    EXPECT_EQ(now.fit.nd_cm3, was.fit.nd_cm3);
    EXPECT_EQ(now.range.first, was.range.first);
    EXPECT_EQ(now.range.last, was.range.last);
    EXPECT_EQ(now.profile, was.profile);
  }
}

TEST(AnalysisSession, CurveWithoutEsIsMendedValueByValue) {
  TempDir dir;
  CurveDefaults no_es = OptionsOf(kSi);
  // Without εs the curve loads but has no analysis, which is the state this test repairs one value
  // at a time.
  no_es.options.permittivity.reset();
  AnalysisSession s = SessionOf(LoadUniform(dir, "si.csv", kSi, Voltages(-10, 0, 0.5), no_es));
  ASSERT_FALSE(s.curve(0).analysis);
  const std::string error = s.curve(0).error;
  EXPECT_NE(error, "");

  // Still no es: the area is taken, the failure reported again.
  EXPECT_THROW(s.SetArea(0, 0.2), Error);
  // On a curve without results the throw does not undo a valid value. There is no earlier analysis
  // to protect, and the value has to stay so that the curve can be completed field by field.
  EXPECT_EQ(s.curve(0).inputs.area_mm2, 0.2);
  EXPECT_EQ(s.curve(0).sources.area, ValueSource::kTyped);  // the value shown is the user's
  EXPECT_EQ(s.curve(0).error, error);
  // A value that is no number is not taken, even here.
  EXPECT_THROW(s.SetPermittivity(0, -1), Error);
  EXPECT_FALSE(s.curve(0).inputs.permittivity);

  s.SetPermittivity(0, 11.7);
  ASSERT_TRUE(s.curve(0).analysis);
  EXPECT_EQ(s.curve(0).error, "");
  // Made with 0.1 mm², read as 0.2 mm²: 1/c² and its slope four times larger.
  EXPECT_NEAR(s.curve(0).analysis->fit.nd_cm3, 2.5e15, 2.5e15 * 1e-9);
}

TEST(AnalysisSession, AddGivesIdsAndColoursAndRemoveKeepsThem) {
  TempDir dir;
  AnalysisSession s;
  for (int i = 0; i < 3; ++i) {
    s.Add(LoadUniform(dir, "si.csv", kSi, Voltages(-10, 0, 0.5), OptionsOf(kSi)));
  }
  const int removed = s.curve(1).id;
  s.Remove(1);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s.curve(0).colour, 0);
  // Colours belong to the curve and not to its row: with the second curve gone, the third moves up
  // to row 1 but keeps colour 2. The next curve gets 3, so the freed 1 is not handed out again.
  EXPECT_EQ(s.curve(1).colour, 2);
  s.Add(LoadUniform(dir, "si.csv", kSi, Voltages(-10, 0, 0.5), OptionsOf(kSi)));
  EXPECT_EQ(s.curve(2).colour, 3);
  // Three curves are left, so index 3 is one past the end. A bad index gives std::out_of_range and
  // not the Error used for refused values.
  EXPECT_THROW(s.Remove(3), std::out_of_range);
  // Ids are never given twice, even after a removal.
  s.Remove(0);
  s.Add(LoadUniform(dir, "si.csv", kSi, Voltages(-10, 0, 0.5), OptionsOf(kSi)));
  std::vector<int> ids;
  for (std::size_t i = 0; i < s.size(); ++i) ids.push_back(s.curve(i).id);
  // A set drops duplicates, so equal sizes mean that the ids are distinct. The count after it
  // checks that the removed id did not come back.
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
  EXPECT_EQ(std::count(ids.begin(), ids.end(), removed), 0);
}

// The window's fields reach the session as typed, in the fields' format.
TEST(AnalysisSession, EnteredTextsAreReadInTheFieldFormat) {
  TempDir dir;
  const double kt300 = ThermalVolts(300);
  struct Case {
    const char* what;
    std::function<void(AnalysisSession&)> enter;
    double nd, vbi;
    std::size_t points;
    // A typed value is marked kTyped, but a blank temperature becomes kNone because no value is
    // left. Entering a range does not touch the three sources.
    CurveSources sources;
  } cases[] = {
      {"es",
       [](AnalysisSession& s) { s.EnterPermittivity(0, " 23,4 "); },
       5e15,
       0.7,
       21,
       {ValueSource::kTyped, ValueSource::kOption, ValueSource::kOption}},
      {"area",
       [](AnalysisSession& s) { s.EnterArea(0, "0,2"); },
       2.5e15,
       0.7,
       21,
       {ValueSource::kOption, ValueSource::kTyped, ValueSource::kOption}},
      {"T blank is unknown",
       [](AnalysisSession& s) { s.EnterTemperature(0, "  "); },
       1e16,
       0.7 - kt300,
       21,
       {ValueSource::kOption, ValueSource::kOption, ValueSource::kNone}},
      {"range with an open end",
       [](AnalysisSession& s) { s.EnterRange(0, "-2", ""); },
       1e16,
       0.7,
       5,
       {ValueSource::kOption, ValueSource::kOption, ValueSource::kOption}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The session reads a comma as the decimal separator, so " 23,4 " is 23.4 with the spaces
    // ignored.
    AnalysisSession s({','});
    s.Add(LoadUniform(dir, "si.csv", kSi, Voltages(-10, 0, 0.5), OptionsOf(kSi)));
    c.enter(s);
    const CurveAnalysis& a = *s.curve(0).analysis;
    EXPECT_NEAR(a.fit.nd_cm3, c.nd, c.nd * 1e-9);
    EXPECT_NEAR(a.fit.vbi_v, c.vbi, 1e-9);
    EXPECT_EQ(a.range.last - a.range.first, c.points);
    EXPECT_EQ(s.curve(0).sources, c.sources);
  }
  // A text that is no number (here with the wrong separator) changes nothing.
  AnalysisSession s({','});
  s.Add(LoadUniform(dir, "si.csv", kSi, Voltages(-10, 0, 0.5), OptionsOf(kSi)));
  // A blank area is refused although a blank temperature is accepted. "3OO" is written with
  // letters, not zeros, and in the last call one bad end refuses the whole range.
  const std::function<void()> refused[] = {
      [&] { s.EnterPermittivity(0, "11.7"); }, [&] { s.EnterArea(0, ""); },
      [&] { s.EnterTemperature(0, "3OO"); }, [&] { s.EnterRange(0, "-2", "x"); }};
  for (const auto& enter : refused) {
    EXPECT_THROW(enter(), Error);
    // The values OptionsOf took from the junction, with both range ends still empty.
    EXPECT_EQ(s.curve(0).inputs, (CurveInputs{11.7, 0.1, 300, {}, {}}));
    EXPECT_EQ(s.curve(0).sources, OptionsSources());
  }
}

// The relative σ fields as typed: N's shares 2 f N (area) and f N (es) of
// the junction's N = 1e16, nothing else of the analysis redone; a text that
// is no number or outside [0, 1) is refused and the curve keeps its σ.
TEST(AnalysisSession, RelativeSigmasAreTypedAndOnlyTheBudgetFollows) {
  TempDir dir;
  const auto area_message = std::string(Translate(texts::kBadAreaSigma));
  const auto eps_message = std::string(Translate(texts::kBadEpsSigma));
  struct Case {
    const char* text;
    bool area;  // else es
    std::optional<double> fraction;
    // The texts marked "*" already fail as numbers, before the limits on σ matter: "nan" is not
    // accepted, and "0.1" has the wrong separator for this session.
    std::string refusal;  // empty: taken; "*": the conversion's message
  } cases[] = {
      {"0,05", true, 0.05, ""},
      {" 0,1 ", false, 0.1, ""},
      {"0", false, 0.0, ""},
      {"", true, std::nullopt, ""},
      {"  ", false, std::nullopt, ""},
      {"1", true, {}, area_message},
      {"-0,01", true, {}, area_message},
      {"2", false, {}, eps_message},
      {"nan", false, {}, "*"},
      {"0.1", false, {}, "*"},
      {"x", true, {}, "*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    AnalysisSession s({','});
    CurveDefaults options = OptionsOf(kSi);
    // Both σ start with values, so clearing one, or changing the wrong one, can be told from
    // leaving it alone.
    options.options.area_sigma = 0.2;
    options.options.eps_sigma = 0.3;
    s.Add(LoadUniform(dir, "si.csv", kSi, Voltages(-10, 0, 0.5), options));
    const CurveAnalysis before = *s.curve(0).analysis;
    // The address of the voltage data stands for the points themselves: if the curve were
    // converted again into new storage, it would normally differ.
    const double* points = s.curve(0).analysis->curve.voltage.data();
    const auto enter = [&] {
      c.area ? s.EnterAreaSigma(0, c.text) : s.EnterPermittivitySigma(0, c.text);
    };
    // These two are references on purpose and show the state after enter(), while the copy above
    // holds the state before it.
    const CurveInputs& in = s.curve(0).inputs;
    const CurveAnalysis& a = *s.curve(0).analysis;
    if (c.refusal.empty()) {
      enter();
      EXPECT_EQ(c.area ? in.area_sigma : in.eps_sigma, c.fraction);
      const std::optional<double> share = c.area ? a.nd_sigma_area_cm3 : a.nd_sigma_eps_cm3;
      // A blank field removes the share together with its σ, while "0" keeps a share, of zero.
      ASSERT_EQ(share.has_value(), c.fraction.has_value());
      if (share) {
        // An area σ of 0.05 gives 2 * 0.05 * 1e16 = 1e15 cm⁻³. An εs σ of 0.1 gives the same,
        // without the factor 2, because N goes with the inverse square of the area but only the
        // inverse of εs.
        EXPECT_NEAR(*share, (c.area ? 2 : 1) * *c.fraction * 1e16, 1e16 * 1e-9);
      }
      // The other share as it was, the points and the fit untouched.
      EXPECT_EQ(c.area ? a.nd_sigma_eps_cm3 : a.nd_sigma_area_cm3,
                c.area ? before.nd_sigma_eps_cm3 : before.nd_sigma_area_cm3);
      EXPECT_EQ(a.curve.voltage.data(), points);
      EXPECT_EQ(a.fit.nd_cm3, before.fit.nd_cm3);
      continue;
    }
    try {
      enter();
      ADD_FAILURE() << "taken";
    } catch (const Error& e) {
      if (c.refusal != "*") {
        EXPECT_EQ(e.what(), c.refusal);
      }
    }
    EXPECT_EQ(in.area_sigma, 0.2);
    EXPECT_EQ(in.eps_sigma, 0.3);
    EXPECT_EQ(a.nd_sigma_area_cm3, before.nd_sigma_area_cm3);
    EXPECT_EQ(a.nd_sigma_eps_cm3, before.nd_sigma_eps_cm3);
  }
}

// A σ out of range is never taken, not even by a curve still without results.
TEST(AnalysisSession, RelativeSigmaOutOfRangeIsRefusedOnACurveWithoutResults) {
  TempDir dir;
  CurveDefaults options = OptionsOf(kSi);
  options.options.permittivity.reset();
  AnalysisSession s = SessionOf(LoadUniform(dir, "si.csv", kSi, Voltages(-10, 0, 0.5), options));
  ASSERT_FALSE(s.curve(0).analysis);
  // Both calls with a σ throw, for different reasons. 1.0 is outside [0, 1) and is not stored; 0.1
  // is stored, and the throw reports the εs that is still missing.
  EXPECT_THROW(s.SetPermittivitySigma(0, 1.0), Error);
  EXPECT_FALSE(s.curve(0).inputs.eps_sigma);
  // A σ in range is taken while the curve still asks for its es.
  EXPECT_THROW(s.SetPermittivitySigma(0, 0.1), Error);
  EXPECT_EQ(s.curve(0).inputs.eps_sigma, 0.1);
  s.SetPermittivity(0, 11.7);
  // The σ entered earlier takes effect once εs arrives: 0.1 * 1e16 = 1e15.
  EXPECT_NEAR(*s.curve(0).analysis->nd_sigma_eps_cm3, 1e15, 1e15 * 1e-9);
}

TEST(DefaultsOf, FieldsThatAreNoNumberGiveNothing) {
  // Unlike the Enter methods, an unreadable or blank field does not throw here; its value is
  // simply left empty.
  const CurveDefaults d = DefaultsOf({.area_mm2 = 3}, "11,7", "", {','});
  EXPECT_EQ(d.options.area_mm2, 3);
  EXPECT_EQ(d.field_permittivity, 11.7);
  EXPECT_FALSE(d.field_area_mm2);
  EXPECT_FALSE(DefaultsOf({}, "11.7", "x", {','}).field_permittivity);
}

// The same curves in tomvela-cli --summary, the window's CSV and its Copy:
// one header, the same cells, and a name a spreadsheet would run made safe
// in all three.
TEST(SummaryTables, CliSummaryWindowCsvAndCopyAgree) {
  TempDir dir;
  // One name starts with "=", which a spreadsheet would take for a formula. The other holds a
  // comma, which needs quotes in the CSV but not in the tab-separated text.
  const std::string names[] = {"=si.csv", "a,b.csv"};
  for (const std::string& name : names)
    tomvela::testing::WriteFile(dir.File(name), UniformCsv(kSi, Voltages(-10, 0, 0.5)));
  CurveDefaults defaults = OptionsOf(kSi);
  defaults.options.area_sigma = 0.05;
  defaults.options.eps_sigma = 0.1;
  // Relative names, as a user types them.
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  AnalysisSession session;
  std::vector<FileAnalysis> files;
  for (const std::string& name : names) {
    // Each file goes through the window's route and the command line's with the same options, so
    // the tables can differ only in how they are made.
    session.Add(LoadMeasured(name, defaults));
    files.push_back(ReadAndAnalyzeFile(name, {}, defaults.options));
  }
  std::filesystem::current_path(was);

  const std::string cli = SummaryCsv(files), csv = session.SummaryCsv();
  EXPECT_EQ(csv, cli);
  const std::vector<std::string> tsv = Lines(session.SummaryTsv()), rows = Lines(csv);
  // One header and one row for each of the two files.
  ASSERT_EQ(tsv.size(), 3u);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Split(tsv[0], '\t'), Split(rows[0], ','));
  EXPECT_EQ(rows[0],
            "file,sweep,temperature_K,frequency_Hz,from_V,to_V,points,nd_cm3,nd_sigma_cm3,"
            "nd_sigma_area_cm3,nd_sigma_eps_cm3,w_from_um,w_to_um,nd_profile_min_cm3,"
            "nd_profile_max_cm3,intercept_V,intercept_sigma_V,vbi_V,vbi_sigma_V,r2,doping_type,"
            "bias_convention,warnings");
  // This row can be split at commas because its name has none; the row of "a,b.csv" is checked by
  // its beginning instead.
  EXPECT_EQ(Split(tsv[1], '\t'), Split(rows[1], ','));
  // The apostrophe in front makes a spreadsheet show the name as text.
  EXPECT_EQ(Split(tsv[1], '\t').at(0), "'=si.csv");
  EXPECT_EQ(tsv[2].rfind("a,b.csv\t", 0), 0u) << tsv[2];
  EXPECT_EQ(rows[2].rfind("\"a,b.csv\",", 0), 0u) << rows[2];
  // Both files hold the same junction, so everything after the name must agree.
  EXPECT_EQ(tsv[2].substr(tsv[2].find('\t')), tsv[1].substr(tsv[1].find('\t')));

  // The cells read back to the analysis, in full.
  const std::vector<std::string> row = Split(tsv[1], '\t');
  // The count includes the empty warnings cell at the end, which Split keeps.
  ASSERT_EQ(row.size(), 23u);
  const CurveAnalysis& a = *session.curve(0).analysis;
  const auto number = [&row](std::size_t column) {
    return std::strtod(row[column].c_str(), nullptr);
  };
  EXPECT_EQ(row[1], "1");
  EXPECT_EQ(row[2], "300");
  EXPECT_EQ(row[3], "") << "no frequency";
  EXPECT_EQ(row[6], "21");
  // Exact equality holds only if the cell is written with enough digits to read back to the same
  // double.
  EXPECT_EQ(number(7), a.fit.nd_cm3);
  EXPECT_NEAR(number(7) / 1e16, 1, 1e-9);
  // The area's share is 2 * 0.05 of N, about 1e15, and the εs share in the next column is 0.1 of
  // N, the same amount.
  EXPECT_NEAR(number(9), 2 * 0.05 * number(7), number(7) * 1e-15);
  EXPECT_NEAR(number(10), 0.1 * number(7), number(7) * 1e-15);
  EXPECT_EQ(number(11), a.depth.from_um);
  EXPECT_EQ(number(12), a.depth.to_um);
  EXPECT_NEAR(number(13) / 1e16, 1, 1e-6) << "uniform: N(W) is N";
  EXPECT_NEAR(number(14) / 1e16, 1, 1e-6);
  EXPECT_NEAR(number(17), 0.7, 1e-9) << "Vbi = V0 + kT/q";
  EXPECT_EQ(row[20], "");
  EXPECT_EQ(row[21], "forward-positive");
  EXPECT_EQ(row[22], "");
}

}  // namespace
}  // namespace tomvela::analysis
