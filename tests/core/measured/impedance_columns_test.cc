// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the column pairs of LCR meters and impedance analysers: which pair
// a header gives, the units of each column in SI, the frequency column, and
// θ in degrees or radians when the header gives no unit.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/errors/errors.h"
#include "core/measured/measured.h"

namespace tomvela::analysis {
namespace {

MeasuredFile Parse(const std::string& text) { return ParseMeasuredText(text, {}, "z.csv"); }

std::string ErrorOf(const std::string& text) {
  try {
    Parse(text);
  } catch (const Error& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(ImpedanceColumns, HeaderGivesThePairAndItsUnits) {
  struct Case {
    const char* header;
    const char* row;
    ImpedanceForm form;
    double first;      // C [F] or |Z|, Z′ [Ω]
    double partner;    // G [S], Rp, Rs, Z″ [Ω] or θ [rad]; NaN: none
    double d;          // NaN: no D column read
    double frequency;  // NaN: no frequency column
  };
  const double none = std::nan("");
  const Case cases[] = {
      {"V,Cp [pF],G [uS]", "0,74.7551,97.7902", ImpedanceForm::kCpG, 74.7551e-12, 97.7902e-6, none,
       none},
      {"V,Cp [nF],G [mS],D", "0,1,2,0.5", ImpedanceForm::kCpG, 1e-9, 2e-3, none, none},
      {"Voltage,Capacitance,Rp [kOhm]", "0,1e-9,12", ImpedanceForm::kCpRp, 1e-9, 12e3, none, none},
      {"V,Cs [pF],Rs [Ω]", "0,78,424.84", ImpedanceForm::kCsRs, 78e-12, 424.84, none, none},
      {"V,C [pF],ESR [kΩ]", "0,78,0.4", ImpedanceForm::kCsRs, 78e-12, 400, none, none},
      {"V,Cp,D", "0,1e-10,0.2", ImpedanceForm::kCpD, 1e-10, none, 0.2, none},
      {"V,Cs [nF],tan δ", "0,2,0.3", ImpedanceForm::kCsD, 2e-9, none, 0.3, none},
      {"V,Cs", "0,1e-10", ImpedanceForm::kCs, 1e-10, none, none, none},
      {"Bias/V,Z/kOhm,Theta/deg,Freq/kHz", "0,2,-60,100", ImpedanceForm::kZTheta, 2e3,
       -std::numbers::pi / 3, none, 1e5},
      {"V,|Z| [Ohm],Phase [rad],f [MHz]", "0,2084.3,-1.3655,1", ImpedanceForm::kZTheta, 2084.3,
       -1.3655, none, 1e6},
      {"V,Zre [Ohm],Zim [Ohm]", "0,10,-1591.549", ImpedanceForm::kZReIm, 10, -1591.549, none, none},
      {"V,Re(Z) [kOhm],-Im(Z) [kOhm]", "0,0.01,1.5", ImpedanceForm::kZReIm, 10, -1500, none, none},
      {"V,R,X,Frequency [Hz]", "0,5,-100,1000", ImpedanceForm::kZReIm, 5, -100, none, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    const MeasuredFile file = Parse(std::string(c.header) + "\n" + c.row + "\n");
    ASSERT_EQ(file.curves.size(), 1u);
    const MeasuredCurve& curve = file.curves[0];
    EXPECT_EQ(curve.form, c.form);
    const bool impedance = c.form == ImpedanceForm::kZTheta || c.form == ImpedanceForm::kZReIm;
    const std::vector<double>& first = impedance ? curve.impedance : curve.capacitance;
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(first[0], c.first, std::fabs(c.first) * 1e-14);
    ASSERT_EQ(curve.partner.size(), std::isnan(c.partner) ? 0u : 1u);
    if (!std::isnan(c.partner)) {
      EXPECT_NEAR(curve.partner[0], c.partner, std::fabs(c.partner) * 1e-14);
    }
    ASSERT_EQ(curve.dissipation.size(), std::isnan(c.d) ? 0u : 1u);
    if (!std::isnan(c.d)) {
      EXPECT_EQ(curve.dissipation[0], c.d);
    }
    ASSERT_EQ(curve.frequency.size(), std::isnan(c.frequency) ? 0u : 1u);
    if (!std::isnan(c.frequency)) {
      EXPECT_EQ(curve.frequency[0], c.frequency);
    }
  }
}

// Without a unit, θ within ±π/2 (and not all tiny) is radians, beyond it
// degrees; all tiny cannot be told apart and is refused.
TEST(ImpedanceColumns, PhaseWithoutAUnitIsDecidedByItsValues) {
  const MeasuredFile radians = Parse("V,Z,Theta\n0,2084.3,-1.3655\n-1,1500,-1.5\n");
  EXPECT_EQ(radians.curves[0].partner, (std::vector<double>{-1.3655, -1.5}));
  ASSERT_EQ(radians.notes.size(), 1u);
  EXPECT_EQ(NoteSource(radians.notes[0]),
            "位相 Theta は単位がなく、値がすべて ±π/2 以内のためラジアンとして読みました");

  const MeasuredFile degrees = Parse("V,Z,Theta\n0,2084.3,-78.24\n-1,1500,-1.2\n");
  EXPECT_NEAR(degrees.curves[0].partner[0], -78.24 * std::numbers::pi / 180, 1e-15);
  EXPECT_NEAR(degrees.curves[0].partner[1], -1.2 * std::numbers::pi / 180, 1e-15);
  EXPECT_EQ(NoteSource(degrees.notes[0]),
            "位相 Theta は単位がなく、±π/2 を超える値があるため度として読みました");

  EXPECT_EQ(ErrorOf("V,Z,Theta\n0,10,-0.05\n"),
            "ファイル z.csv: 位相の列 'Theta' に単位がなく、値がすべて 0.1 未満のため度か"
            "ラジアンか決められません (見出しに [deg] か [rad] を書いて下さい)");
  EXPECT_EQ(ErrorOf("V,Cp,G [furlong]\n0,1e-10,1e-5\n"),
            "ファイル z.csv: 列 'G [furlong]' の単位 'furlong' が分かりません");
}

// The shared analyser file: the pair as measured is Cp-G at the header's
// 1 MHz; its θ (radians, no unit) is not read while Cp and G are there.
TEST(ImpedanceColumns, AnalyserFileIsReadAsCpAndG) {
  const MeasuredFile file = ReadMeasuredFile(TOMVELA_TEST_DATA "/measured/bpw34-1.csv", {});
  EXPECT_EQ(file.facts.frequency_hz, 1e6);
  EXPECT_EQ(file.curves[0].form, ImpedanceForm::kCpG);
  EXPECT_EQ(file.curves[0].capacitance[0], 7.47551e-11);
  EXPECT_EQ(file.curves[0].partner[0], 9.77902e-05);
}

}  // namespace
}  // namespace tomvela::analysis
