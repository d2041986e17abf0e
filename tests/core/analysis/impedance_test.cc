// SPDX-License-Identifier: GPL-3.0-or-later
// The capacitance analysed from an impedance meter's pairs, against the
// circuit worked out here with complex numbers: the series-resistance
// correction, the two models, every pair from one device, the loss warning
// and the shared photodiode file's own conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "core/analysis/analysis.h"
#include "core/errors/errors.h"
#include "core/measured/measured.h"
#include "synthetic_curves.h"

namespace tomvela::analysis {
namespace {

using std::numbers::pi;
using Complex = std::complex<double>;

// One point read from a file's text, then converted.
MeasuredCurve Converted(const std::string& text, const ImpedanceSettings& settings) {
  MeasuredCurve curve = ParseMeasuredText(text, {}, "z.csv").curves.at(0);
  ConvertToCapacitance(curve, settings);
  return curve;
}

std::string ConvertError(const std::string& text, const ImpedanceSettings& settings) {
  try {
    Converted(text, settings);
  } catch (const Error& e) {
    return e.what();
  }
  return "(no error)";
}

std::string Row(double a, double b) {
  std::ostringstream row;
  row.precision(17);
  row << "0," << a << ',' << b << '\n';
  return row.str();
}

// A true 100 pF behind 1 kΩ at 1 MHz, as the meter's parallel model sees it.
TEST(Impedance, SeriesResistanceIsRemovedFromTheParallelAdmittance) {
  const double w = 2 * pi * 1e6, c_true = 100e-12, rs = 1000;
  const Complex y = 1.0 / (rs + 1.0 / Complex(0, w * c_true));
  const double g = y.real(), cp = y.imag() / w;
  EXPECT_NEAR(g, 2.830432e-4, 1e-10);
  EXPECT_NEAR(cp, 71.69568e-12, 1e-17);
  const std::string file = "V,Cp,G\n" + Row(cp, g);

  const MeasuredCurve as_read = Converted(file, {.frequency_hz = 1e6});
  EXPECT_NEAR(as_read.capacitance[0], cp, cp * 1e-15);
  EXPECT_NEAR(as_read.dissipation[0], g / (w * cp), 1e-12);

  const MeasuredCurve corrected = Converted(file, {.frequency_hz = 1e6, .rs_ohm = 1000});
  EXPECT_NEAR(corrected.capacitance[0], 100e-12, 100e-12 * 1e-12);
  EXPECT_NEAR(corrected.dissipation[0], 0, 1e-12);  // the device behind Rs has no loss
}

TEST(Impedance, ReactanceAloneIsTheSeriesCapacitance) {
  const MeasuredCurve curve = Converted("V,Zre,Zim\n0,0,-1591.549\n",
                                        {.model = CapacitanceModel::kSeries, .frequency_hz = 1e6});
  EXPECT_NEAR(curve.capacitance[0], 1 / (2 * pi * 1e6 * 1591.549), 1e-22);
  EXPECT_NEAR(curve.capacitance[0], 100.0e-12, 0.05e-12);
}

// One device, Cp 120 pF in parallel with G 50 µS at 200 kHz (D ≈ 0.33),
// written as each pair with units: each gives back its Cp and its Cs.
TEST(Impedance, EveryPairOfOneDeviceGivesTheSameCapacitance) {
  const double f = 2e5, w = 2 * pi * f, cp = 120e-12, g = 50e-6;
  const Complex y(g, w * cp);
  const Complex z = 1.0 / y;
  const double d = g / (w * cp);
  const double cs = -1 / (w * z.imag());  // the series model's C from Z″
  ASSERT_NEAR(cs, cp * (1 + d * d), cs * 1e-12);
  const double rs = z.real();
  const double theta = std::arg(z);
  struct Case {
    std::string what, text;
    bool frequency_in_file;
  } cases[] = {
      {"Cp-G", "V,Cp [pF],G [uS]\n" + Row(cp * 1e12, g * 1e6), false},
      {"Cp-Rp", "V,Cp [nF],Rp [kOhm]\n" + Row(cp * 1e9, 1e-3 / g), false},
      {"Cs-Rs", "V,Cs [pF],Rs [Ohm]\n" + Row(cs * 1e12, rs), false},
      {"Cp-D", "V,Cp [F],D\n" + Row(cp, d), false},
      {"Cs-D", "V,Cs [F],D\n" + Row(cs, d), false},
      {"|Z|-θ degrees", "V,|Z| [kOhm],θ [deg]\n" + Row(std::abs(z) * 1e-3, theta * 180 / pi),
       false},
      {"|Z|-θ radians, no unit", "V,Z,Theta\n" + Row(std::abs(z), theta), false},
      {"Z′-Z″", "V,Z' [Ohm],Z'' [Ohm]\n" + Row(z.real(), z.imag()), false},
      {"R-X with a frequency column",
       "V,R,X,Freq [kHz]\n0," + std::to_string(z.real()) + "," + std::to_string(z.imag()) +
           ",200\n",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // to_string keeps 6 decimals: the R-X row is good to about 1e-9.
    const double tolerance = c.frequency_in_file ? 1e-8 : 1e-12;
    const std::optional<double> hz = c.frequency_in_file ? std::nullopt : std::optional(f);
    const MeasuredCurve parallel = Converted(c.text, {.frequency_hz = hz});
    EXPECT_NEAR(parallel.capacitance[0] / cp, 1, tolerance);
    EXPECT_NEAR(parallel.dissipation[0] / d, 1, tolerance);
    const MeasuredCurve series =
        Converted(c.text, {.model = CapacitanceModel::kSeries, .frequency_hz = hz});
    EXPECT_NEAR(series.capacitance[0] / cs, 1, tolerance);
  }
}

TEST(Impedance, MissingFrequencyOrLossIsRefusedNeverGuessed) {
  struct Case {
    const char* text;
    ImpedanceSettings settings;
    const char* error;
  } cases[] = {
      {"V,Cp,G\n0,1e-10,1e-5\n",
       {.model = CapacitanceModel::kSeries},
       "測定周波数がわかりません (--frequency で Hz 単位で指定して下さい)"},
      {"V,Z,Theta [deg]\n0,1e3,-80\n",
       {},
       "測定周波数がわかりません (--frequency で Hz 単位で指定して下さい)"},
      {"V,Cp,D\n0,1e-10,0.1\n",
       {.rs_ohm = 10},
       "測定周波数がわかりません (--frequency で Hz 単位で指定して下さい)"},
      {"V,Cs\n0,1e-10\n",
       {.model = CapacitanceModel::kParallel},
       "損失 (D, Rs) の列がないため直列容量を並列モデルに換算できません"},
      {"V,C\n0,1e-10\n",
       {.model = CapacitanceModel::kSeries},
       "損失 (D, G, Rp) の列がないため並列容量を直列モデルに換算できません"},
      {"V,Cp\n0,1e-10\n",
       {.frequency_hz = 1e6, .rs_ohm = 10},
       "損失 (D, G, Rp, Rs または位相) の列がないため直列抵抗を補正できません"},
      {"V,Cp\n0,1e-10\n", {.rs_ohm = -1}, "直列抵抗 Rs が正しくありません"},
      {"V,Cp\n0,1e-10\n", {.frequency_hz = 0}, "測定周波数が正しくありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ConvertError(c.text, c.settings), c.error);
  }
  // A capacitance alone needs no frequency; Cs alone stays Cs unless told.
  EXPECT_EQ(Converted("V,Cp\n0,1e-10\n", {}).capacitance[0], 1e-10);
  MeasuredCurve cs_alone = ParseMeasuredText("V,Cs\n0,1e-10\n", {}, "z.csv").curves[0];
  EXPECT_EQ(ConvertToCapacitance(cs_alone, {}).model, CapacitanceModel::kSeries);
  EXPECT_EQ(cs_alone.capacitance[0], 1e-10);
}

// A uniform Si junction recorded as Cp-Rp at 100 kHz with a constant D: the
// loss warning follows D, and d_max reports it.
TEST(Impedance, LossFromRpGivesTheLossyWarning) {
  using testing::Junction;
  const Junction j;
  const double f = 1e5, w = 2 * pi * f;
  struct Case {
    double d;
    bool frequency_given;
    bool lossy, unchecked;
  } cases[] = {
      {0.30, true, true, false},
      {0.01, true, false, false},
      // Without the frequency Cp is still fitted as read, and the report says
      // the loss was not checked rather than passing it.
      {0.30, false, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.d);
    SCOPED_TRACE(k.frequency_given);
    std::ostringstream text;
    text.precision(17);
    if (k.frequency_given) text << "Frequency: 100 kHz\n";
    text << "V\tCp [F]\tRp [Ohm]\n";
    for (const double v : testing::Voltages(-2, 0, 0.1)) {
      const double cp = testing::UniformC(j, v) * j.area_mm2 * 1e-6;
      text << v << '\t' << cp << '\t' << 1 / (w * cp * k.d) << '\n';
    }
    const FileAnalysis a = AnalyzeFile("cp-rp.txt", ParseMeasuredText(text.str(), {}, "cp-rp.txt"),
                                       {.permittivity = 11.7, .area_mm2 = 0.1});
    const CurveAnalysis& c = a.curves.at(0);
    const auto has = [&](std::string_view code) {
      bool found = false;
      for (const auto& warning : c.warnings) found = found || warning.code == code;
      return found;
    };
    EXPECT_EQ(has("lossy"), k.lossy);
    EXPECT_EQ(has("loss_unchecked"), k.unchecked);
    EXPECT_EQ(c.d_max.has_value(), k.frequency_given);
    if (c.d_max) {
      EXPECT_NEAR(*c.d_max, k.d, k.d * 1e-12);
    }
    EXPECT_NEAR(c.fit.nd_cm3 / 1e16, 1, 1e-9);  // Cp is fitted as read
  }
}

// A file of a uniform Si junction over -2..0 V at 100 kHz, each row's pair
// written by `pair` from the junction's C [F] and ω.
template <typename Pair>
std::string JunctionFile(const std::string& header, Pair pair) {
  const testing::Junction j;
  std::ostringstream text;
  text.precision(17);
  text << "Frequency: 100 kHz\n" << header << '\n';
  for (const double v : testing::Voltages(-2, 0, 0.1)) {
    const auto [a, b] = pair(testing::UniformC(j, v) * j.area_mm2 * 1e-6, 2 * pi * 1e5);
    text << v << ',' << a << ',' << b << '\n';
  }
  return text.str();
}

CurveAnalysis AnalyzedJunction(const std::string& text, const ImpedanceSettings& impedance = {}) {
  return AnalyzeFile("j.csv", ParseMeasuredText(text, {}, "j.csv"),
                     {.permittivity = 11.7,
                      .area_mm2 = 0.1,
                      .model = impedance.model,
                      .rs_ohm = impedance.rs_ohm,
                      .rs_automatic = impedance.rs_automatic})
      .curves.at(0);
}

// The lossy text names where D came from; a negative D is as lossy as a
// positive one and is a conductance no passive device has.
TEST(Impedance, LossWarningsNameTheCauseAndTheSign) {
  struct Pair {
    double a, b;
  };
  const auto cp_g = [](double d) { return [d](double c, double w) { return Pair{c, d * w * c}; }; };
  // A leaky junction (D 0.3) behind 100 Ω, as the meter's parallel model reads it.
  const auto behind_rs = [](double c, double w) {
    const Complex y = 1.0 / (100.0 + 1.0 / Complex(0.3 * w * c, w * c));
    return Pair{y.imag() / w, y.real()};
  };
  struct Case {
    const char* what;
    std::string text;
    ImpedanceSettings settings;
    std::vector<std::string_view> warnings;  // texts, in order
    double d_max;
  } cases[] = {
      {"Cp-G", JunctionFile("V,Cp,G", cp_g(0.3)), {}, {texts::kLossyConductance.text}, 0.3},
      {"Cp-D",
       JunctionFile("V,Cp,D",
                    [](double c, double) {
                      return Pair{c, 0.3};
                    }),
       {},
       {texts::kLossyDissipationColumn.text},
       0.3},
      {"Cs-Rs",
       JunctionFile("V,Cs,Rs",
                    [](double c, double w) {
                      return Pair{c * 1.09, 0.3 / (w * c * 1.09)};
                    }),
       {},
       {texts::kLossySeriesResistance.text},
       0.3},
      {"D judged behind an exact Rs",
       JunctionFile("V,Cp,G", behind_rs),
       {.rs_ohm = 100},
       {texts::kLossyBehindSeriesResistance.text},
       0.3},
      {"negative G read as the series model",
       JunctionFile("V,Cp,G", cp_g(-2)),
       {.model = CapacitanceModel::kSeries},
       {texts::kLossyConductance.text, texts::kNegativeConductance.text},
       -2},
      {"slightly negative G",
       JunctionFile("V,Cp,G", cp_g(-0.05)),
       {},
       {texts::kNegativeConductance.text},
       -0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CurveAnalysis a = AnalyzedJunction(c.text, c.settings);
    std::vector<std::string_view> warnings;
    for (const auto& w : a.warnings) {
      if (w.code != "extrapolated_vbi") warnings.push_back(w.text);
    }
    EXPECT_EQ(warnings, c.warnings);
    ASSERT_TRUE(a.d_max.has_value());
    EXPECT_NEAR(*a.d_max, c.d_max, 1e-9);
  }
}

// Rs larger than Re Z at a point of the range leaves a negative conductance
// there: refused, naming the largest the data allow; the series model has no
// meaning behind Rs.
TEST(Impedance, SeriesResistanceIsGuardedByTheData) {
  // Z′ falls to 1234.5678 Ω at 0 V.
  const std::string file =
      "V,Z' [Ohm],Z'' [Ohm]\n-1,2000,-5000\n-0.5,1500,-4000\n0,1234.5678,-3000\n";
  const std::string refused =
      "直列抵抗 Rs 1400 Ω が測定点の Re Z の最小 1234.56 Ω を超えるため、補正したコンダクタンスが"
      "負になります (エネルギーを出す素子になります)。データが許す Rs は 1234.56 Ω 以下です";
  EXPECT_EQ(ConvertError(file, {.frequency_hz = 1e6, .rs_ohm = 1400}), refused);
  // Only the range's points are judged, its ends in either order.
  for (const GuardedVoltages range : {GuardedVoltages{-1, -0.5}, GuardedVoltages{-0.5, -1},
                                      GuardedVoltages{std::nullopt, -0.5}}) {
    MeasuredCurve curve = ParseMeasuredText(file, {}, "z.csv").curves.at(0);
    EXPECT_NO_THROW(ConvertToCapacitance(curve, {.frequency_hz = 1e6, .rs_ohm = 1400}, range));
  }
  MeasuredCurve curve = ParseMeasuredText(file, {}, "z.csv").curves.at(0);
  EXPECT_THROW(ConvertToCapacitance(curve, {.frequency_hz = 1e6, .rs_ohm = 1400}, {-0.5, 0}),
               Error);

  EXPECT_EQ(ConvertError("V,Cp,G\n0,1e-10,-1e-5\n", {.frequency_hz = 1e6, .rs_ohm = 1}),
            "測定したコンダクタンスが負の点 (Re Z < 0) があるため直列抵抗を補正できません "
            "(受動素子のコンダクタンスは負になりません)");
  for (const ImpedanceSettings with_rs :
       {ImpedanceSettings{.model = CapacitanceModel::kSeries, .frequency_hz = 1e6, .rs_ohm = 10},
        ImpedanceSettings{
            .model = CapacitanceModel::kSeries, .frequency_hz = 1e6, .rs_automatic = true}}) {
    EXPECT_EQ(ConvertError("V,Cp,G\n0,1e-10,1e-5\n", with_rs),
              "直列抵抗の補正と直列モデルは一緒に使えません (補正した後の並列容量 Cp が接合の"
              "容量で、その直列モデルでの読みは接合の容量ではありません)");
  }
}

// A true C behind 1 kΩ, leaky at all but one bias: the smallest Re Z is
// there, Rs itself, and removing it gives back every point's C and D.
TEST(Impedance, AutomaticSeriesResistanceIsTheSmallestRealPart) {
  const double w = 2 * pi * 1e6, rs = 1000;
  struct Device {
    double v, c, g;
  } devices[] = {{-1, 80e-12, 2e-4}, {-0.5, 90e-12, 1e-4}, {0, 100e-12, 0}};
  std::string file = "V,Cp,G\n";
  for (const Device& d : devices) {
    const Complex y = 1.0 / (rs + 1.0 / Complex(d.g, w * d.c));
    file += std::to_string(d.v) + Row(y.imag() / w, y.real()).substr(1);
  }
  MeasuredCurve curve = ParseMeasuredText(file, {}, "z.csv").curves.at(0);
  const ImpedanceOutcome outcome =
      ConvertToCapacitance(curve, {.frequency_hz = 1e6, .rs_automatic = true});
  EXPECT_TRUE(outcome.rs_estimated);
  ASSERT_TRUE(outcome.rs_ohm.has_value());
  EXPECT_NEAR(*outcome.rs_ohm, rs, rs * 1e-12);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(curve.capacitance[i] / devices[i].c, 1, 1e-9);
    EXPECT_NEAR(curve.dissipation[i], devices[i].g / (w * devices[i].c), 1e-9);
    EXPECT_GE(curve.dissipation[i], 0);  // the bound leaves no negative conductance
  }
}

// The shared photodiode file, Cp and G at 1 MHz: converted to the series
// model each row gives the analyser's own D, Cs and Rs columns.
TEST(Impedance, PhotodiodeRowsMatchTheAnalysersOwnConversion) {
  const std::string path = TOMVELA_TEST_DATA "/measured/bpw34-1.csv";
  std::ifstream in(path);
  std::vector<std::vector<double>> rows;  // Vanode, Cp, G, PI, D, Rp, Cs, X, Rs, ...
  for (std::string line; std::getline(in, line) && rows.size() < 1001;) {
    if (!line.starts_with("DataValue")) continue;
    std::vector<double> fields;
    std::stringstream row(line.substr(line.find(',') + 1));
    for (std::string field; std::getline(row, field, ',');) fields.push_back(std::stod(field));
    rows.push_back(fields);
  }
  ASSERT_EQ(rows.size(), 1001u);
  MeasuredCurve curve = ReadMeasuredFile(path, {}).curves.at(0);
  const ImpedanceOutcome outcome =
      ConvertToCapacitance(curve, {.model = CapacitanceModel::kSeries, .frequency_hz = 1e6});
  EXPECT_EQ(outcome.model, CapacitanceModel::kSeries);
  EXPECT_EQ(outcome.frequency_hz, 1e6);

  // The row at 0 V, worked out by hand.
  const double w = 2 * pi * 1e6, cp = 74.7551e-12, g = 97.7902e-6;
  const double d = g / (w * cp), cs = cp * (1 + d * d), rs = d / (w * cs);
  EXPECT_NEAR(d, 0.208197, 5e-7);
  EXPECT_NEAR(cs, 77.9954e-12, 5e-17);
  EXPECT_NEAR(rs, 424.84, 0.005);
  ASSERT_EQ(curve.voltage[0], 0);
  EXPECT_NEAR(curve.dissipation[0], d, 1e-15);
  EXPECT_NEAR(curve.capacitance[0], cs, cs * 1e-15);

  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const double file_d = rows[i][4], file_cs = rows[i][6], file_rs = rows[i][8];
    EXPECT_NEAR(curve.dissipation[i] / file_d, 1, 1e-9);
    EXPECT_NEAR(curve.capacitance[i] / file_cs, 1, 1e-9);
    EXPECT_NEAR(curve.dissipation[i] / (w * curve.capacitance[i]) / file_rs, 1, 1e-9);
  }

  // The other way: the file's own Cs and Rs, named, give back its Cp.
  MeasuredCurve series = ReadMeasuredFile(path, {.capacitance = "Cs"}).curves.at(0);
  ASSERT_EQ(series.form, ImpedanceForm::kCsRs);
  ConvertToCapacitance(series, {.frequency_hz = 1e6});
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(series.capacitance[i] / rows[i][1], 1, 1e-9);
  }
}

}  // namespace
}  // namespace tomvela::analysis
