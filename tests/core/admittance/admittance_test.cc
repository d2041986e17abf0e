// SPDX-License-Identifier: GPL-3.0-or-later
// Admittance spectroscopy: C-f files are read as frequency sweeps, a single
// thermally activated level gives back its Ea and ξ0 (with and without a
// series resistance in front), its Walter spectrum peaks at Ea, and the
// shared solar-cell spectra give their known inflections.
#include "core/admittance/admittance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "core/measured/measured.h"
#include "core/series/series.h"

namespace tomvela::analysis {
namespace {

constexpr double kEa = 0.25, kXi0 = 1e5, kK = 8.617333262e-5;
constexpr double kPi = std::numbers::pi;

double OmegaZero(double t) { return kXi0 * t * t * std::exp(-kEa / (kK * t)); }

// One level: Y = jω(C_hf + ΔC/(1 + jωτ)), τ = 1/ω0, seen through rs; Cp and G
// of what the meter sees, 20 Hz to 2 MHz, 20 points a decade.
SpectrumInput SingleLevel(double t, double rs, double c_hf = 20e-9, double dc = 10e-9) {
  SpectrumInput input{"level.txt", 1, t, 1.0, {}};
  for (int i = 0; i <= 100; ++i) {
    const double f = 20 * std::pow(10.0, i / 20.0);
    const double w = 2 * kPi * f;
    const std::complex<double> jw(0, w);
    const std::complex<double> y = jw * (c_hf + dc / (1.0 + jw / OmegaZero(t)));
    const std::complex<double> seen = 1.0 / (1.0 / y + rs);
    input.points.push_back({f, seen.imag() / w, seen.real()});
  }
  return input;
}

std::vector<SpectrumInput> TenTemperatures(double rs) {
  std::vector<SpectrumInput> spectra;
  for (int i = 0; i < 10; ++i) spectra.push_back(SingleLevel(200 + 15 * i, rs));
  return spectra;
}

TEST(Admittance, CfFileIsAFrequencySweepWithItsUnitsAndBias) {
  const std::string text =
      "\xEF\xBB\xBF"
      "Cell Area (cm\xC2\xB2) \t0.57\n"
      "Temperature [K]: \t123\n"
      "Frequency [Hz]\tC [nF]\tTemperature [K]\tRp [Ohm]\n"
      "\n"
      "200\t24.8\t123.1\t460895\n"
      "1000\t24.5\t123.2\t300000\n"
      "10000\t22.0\t123.2\t20000\n";
  const MeasuredFile file = ParseMeasuredText(text, {}, "cf.txt");
  ASSERT_EQ(file.curves.size(), 1u);
  const MeasuredCurve& c = file.curves[0];
  EXPECT_EQ(c.sweep_variable, SweepVariable::kFrequency);
  EXPECT_EQ(c.form, ImpedanceForm::kCpRp);
  EXPECT_DOUBLE_EQ(c.capacitance[1], 24.5e-9);
  EXPECT_DOUBLE_EQ(c.frequency[2], 1e4);
  EXPECT_EQ(c.voltage, (std::vector<double>{0, 0, 0}));
  EXPECT_NEAR(*file.facts.temperature_k, 123.17, 0.01);  // the column's, steady within 1 K
  EXPECT_EQ(file.notes.back(), (Note{"周波数の掃引でバイアスがファイルに書かれていないため 0 V としました", "", ""}));

  // Bias from the header; a constant voltage column with a changing frequency.
  const MeasuredFile biased = ParseMeasuredText(
      "DC Bias [V]: -0.5\nFreq [kHz]\tCp [pF]\tG [uS]\n1\t10\t1\n10\t9\t2\n", {}, "b.txt");
  EXPECT_EQ(biased.curves[0].voltage, (std::vector<double>{-0.5, -0.5}));
  EXPECT_EQ(biased.curves[0].form, ImpedanceForm::kCpG);
  const MeasuredFile constant =
      ParseMeasuredText("V\tf [Hz]\tZre\tZim\n0.1\t100\t5\t-900\n0.1\t1000\t5\t-90\n", {}, "z.txt");
  EXPECT_EQ(constant.curves[0].sweep_variable, SweepVariable::kFrequency);
  const MeasuredFile cv = ParseMeasuredText("V\tf [Hz]\tC\n0\t100\t1e-9\n1\t100\t2e-9\n", {}, "v.txt");
  EXPECT_EQ(cv.curves[0].sweep_variable, SweepVariable::kVoltage);
}

TEST(Admittance, SingleLevelGivesItsActivationEnergyAndPrefactor) {
  struct Case {
    const char* name;
    double rs;
    SeriesResistanceChoice choice;
  } cases[] = {
      {"no series resistance", 0, {}},
      // C about 30 nF behind 5 Ω: the roll-off sits near 1 MHz.
      {"5 ohm removed by rs auto", 5, {std::nullopt, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Admittance a = AnalyzeAdmittance(TenTemperatures(c.rs), {.rs = c.choice});
    ASSERT_EQ(a.temperatures.size(), 10u);
    for (const TemperatureSpectrum& t : a.temperatures) {
      SCOPED_TRACE(t.temperature_k);
      EXPECT_TRUE(t.usable) << t.reason;
      // −dC/d ln ω of one level peaks where ω = ω0.
      EXPECT_NEAR(*t.step.f0_hz / (OmegaZero(t.temperature_k) / (2 * kPi)), 1, 0.03);
    }
    ASSERT_TRUE(a.arrhenius);
    EXPECT_NEAR(a.arrhenius->ea_ev, kEa, 0.01 * kEa);
    EXPECT_NEAR(std::log(a.arrhenius->xi0_per_s_k2), std::log(kXi0), 0.1);
    EXPECT_EQ(a.arrhenius->temperatures_k.size(), 10u);
  }
}

TEST(Admittance, RollOffOfTheSeriesResistanceIsNeverAStep) {
  // A level far below the sweep (no step inside it) behind 5 Ω: uncorrected,
  // the only fall of C is the roll-off near 1 MHz.
  SpectrumInput input = SingleLevel(150, 5);
  const Admittance a = AnalyzeAdmittance({input}, {});
  ASSERT_EQ(a.temperatures.size(), 1u);
  EXPECT_FALSE(a.temperatures[0].usable);
  EXPECT_EQ(a.temperatures[0].reason, "merges_with_rolloff");

  // A step above the sweep's top merges with it too; one below it is at the edge.
  struct Case {
    double t;
    std::string_view reason;
  } cases[] = {{400, "merges_with_rolloff"}, {170, "step_at_edge"}};
  for (const Case& c : cases) {
    const Admittance b = AnalyzeAdmittance({SingleLevel(c.t, 0)}, {});
    EXPECT_EQ(b.temperatures[0].reason, c.reason) << c.t;
  }
  const Admittance flat = AnalyzeAdmittance({SingleLevel(300, 0, 20e-9, 0)}, {});
  EXPECT_EQ(flat.temperatures[0].reason, "no_step");
  EXPECT_FALSE(flat.arrhenius);
}

TEST(Admittance, WalterSpectrumOfOneLevelPeaksAtItsEnergy) {
  const Admittance a = AnalyzeAdmittance(
      TenTemperatures(0), {.permittivity = 10, .area_mm2 = 1, .vbi_v = 0.5});
  ASSERT_TRUE(a.defects);
  for (const DefectCurve& curve : a.defects->curves) {
    SCOPED_TRACE(curve.temperature_k);
    std::size_t top = 0;
    for (std::size_t i = 0; i < curve.density_cm3_ev.size(); ++i) {
      if (curve.density_cm3_ev[i] > curve.density_cm3_ev[top]) top = i;
    }
    EXPECT_NEAR(curve.energy_ev[top], kEa, 0.01);
    EXPECT_NEAR(*curve.peak_energy_ev, kEa, 0.005);
    // Height: Vbi/(q W kT) ΔC/(2A) at the peak (x²·2/(1+x²)² = 1/2), W from
    // C_hf, where the sweep reaches the plateau above the step (f0 a decade
    // and more below the top half-decade).
    if (OmegaZero(curve.temperature_k) / (2 * kPi) < 60e3) {
      const double w = 10 * 8.854e-12 * 1e-6 / 20e-9;
      const double expected = 0.5 / (1.602e-19 * w * kK * curve.temperature_k) * 5e-9 / 1e-6 / 1e6;
      EXPECT_NEAR(curve.density_cm3_ev[top] / expected, 1, 0.05);
    }
  }
  EXPECT_LT(a.defects->peak_spread_ev, 0.005);
}

TEST(Admittance, SharedSolarCellSpectra) {
  std::vector<SpectrumInput> spectra;
  for (const int t : {123, 143, 163, 183, 213, 243, 273, 303}) {
    for (SpectrumInput& s : ReadSpectra(std::string(TOMVELA_TEST_DATA) +
                                            "/measured/cigs-cf-" + std::to_string(t) + "K.txt",
                                        {})) {
      spectra.push_back(std::move(s));
    }
  }
  const Admittance a = AnalyzeAdmittance(spectra, {.rs = {std::nullopt, true}});
  ASSERT_EQ(a.temperatures.size(), 8u);
  const double near[] = {18e3, 66e3, 0.2e6};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(a.temperatures[i].temperature_k);
    ASSERT_TRUE(a.temperatures[i].usable) << a.temperatures[i].reason;
    EXPECT_NEAR(std::log(*a.temperatures[i].step.f0_hz / near[i]), 0, 0.25);
  }
  for (std::size_t i = 3; i < 8; ++i) {
    EXPECT_FALSE(a.temperatures[i].usable);
    EXPECT_EQ(a.temperatures[i].reason, "merges_with_rolloff") << a.temperatures[i].temperature_k;
  }
  ASSERT_TRUE(a.arrhenius);
  // Between 123 and 163 K the f0 above give about 0.08 eV.
  EXPECT_NEAR(a.arrhenius->ea_ev, 0.08, 0.02);

  // Uncorrected, 153 K-like spectra must not take the 1.5 MHz roll-off as the step.
  const Admittance raw = AnalyzeAdmittance(spectra, {});
  for (const TemperatureSpectrum& t : raw.temperatures) {
    if (t.usable) {
      EXPECT_LT(*t.step.f0_hz, 0.6e6) << t.temperature_k;
    }
  }
}

TEST(Admittance, SeriesRowsAboveTheInflectionAtTheirTemperatureAreFlagged) {
  // Three levels' f0 on one line: interpolated in ln(f0/T²) against 1/T.
  const Admittance a = AnalyzeAdmittance(TenTemperatures(0), {});
  Series series;
  struct Case {
    double t, f;
    bool flagged;
  } cases[] = {
      {230, 1e5, true},   // f0 near 2.8 kHz
      {320, 1e5, false},  // f0 near 0.19 MHz
      {320, 1e6, true},
      {400, 1e6, false},  // beyond the spectra: from the Arrhenius line, f0 1.8 MHz
  };
  for (const Case& c : cases) series.rows.push_back({"cv.txt", 1, c.t, c.f, 1e16, 0, 0.5, 0, {}});
  MarkAboveInflection(series, a);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const bool flagged = !series.rows[i].warnings.empty() &&
                         series.rows[i].warnings[0].code == "above_inflection";
    EXPECT_EQ(flagged, cases[i].flagged) << cases[i].t << " K, " << cases[i].f << " Hz";
    const double f0 = OmegaZero(cases[i].t) / (2 * kPi);
    EXPECT_NEAR(*InflectionFrequencyAt(a, cases[i].t) / f0, 1, 0.03) << cases[i].t;
  }
}

}  // namespace
}  // namespace tomvela::analysis
