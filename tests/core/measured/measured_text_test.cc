// SPDX-License-Identifier: GPL-3.0-or-later
// Reading measured C-V text: separators, decimal commas, encodings, units,
// column names, metadata, blocks, and the messages for bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/errors/errors.h"
#include "core/measured/measured.h"

namespace tomvela::analysis {
namespace {

// Feeds measured text from memory to the parser and checks the curves, facts, notes and error
// messages it produces. Most tests are tables of cases that go through Parse, which hands over the
// whole text at once. The later ones drive MeasuredTextParser directly: Take is called for each
// piece in order and Finish then yields the file, and the result must not depend on where the
// pieces were cut. ReadMetadataLine is also tested on single lines, without a file around them.
// This name stands in for a path and shows up in the expected messages; no file is opened.
constexpr char kName[] = "t.csv";

// Uses automatic column and unit selection unless a test passes its own choice.
MeasuredFile Parse(const std::string& text, const ColumnChoice& choice = {}) {
  return ParseMeasuredText(text, choice, kName);
}

// Gives the message of the Error thrown by Parse, or "(no error)", which equals no expected
// message and so exposes bad input that was accepted.
std::string ErrorOf(const std::string& text, const ColumnChoice& choice = {}) {
  try {
    Parse(text, choice);
  } catch (const Error& error) {
    return error.what();
  }
  return "(no error)";
}

// Looks for the exact source text anywhere in the list, so a test using it doesn't depend on the
// order of the notes or on other notes being present.
bool Has(const std::vector<Note>& notes, const std::string& note) {
  for (const Note& each : notes) {
    if (NoteSource(each) == note) return true;
  }
  return false;
}

TEST(MeasuredText, FindsColumnsWhateverTheSeparatorAndEncoding) {
  // The semicolon case shows how separator and decimal mark depend on each other: "-1,5;1,5E-9"
  // must give -1.5 and 1.5e-9, not four comma-separated fields. The expected column names are in
  // UTF-8 whatever the input encoding, and a table without a header gets names made from the
  // column positions.
  struct Case {
    const char* what;
    std::string text;
    std::vector<double> voltage;
    std::vector<double> capacitance;
    std::string voltage_column;
    std::string capacitance_column;
  } cases[] = {
      {"comma", "V,C\n-1,1e-9\n0,2e-9\n", {-1, 0}, {1e-9, 2e-9}, "V", "C"},
      {"tab, CR LF, a tab after the last value",
       "Voltage\tCapacitance\r\n-1\t1e-9\t\r\n0.5\t2E-9\t\r\n",
       {-1, 0.5},
       {1e-9, 2e-9},
       "Voltage",
       "Capacitance"},
      {"semicolon with decimal comma",
       "Bias;Cp\n-1,5;1,5E-9\n+0,25;2E-9\n",
       {-1.5, 0.25},
       {1.5e-9, 2e-9},
       "Bias",
       "Cp"},
      {"blanks, a unit standing apart",
       "  V    C [pF]\n -1   1000\n 0  2000\n",
       {-1, 0},
       {1e-9, 2e-9},
       "V",
       "C [pF]"},
      {"UTF-8 byte order mark", "\xEF\xBB\xBFVanode,Cap\n-1,1e-9\n", {-1}, {1e-9}, "Vanode", "Cap"},
      {"Shift-JIS header",
       "\x93\x64\x88\xb3,\x97\x65\x97\xca\n-1,1e-9\n",
       {-1},
       {1e-9},
       "電圧",
       "容量"},
      {"Latin-1 micro sign",
       "V,C [\xb5"
       "F]\n-1,0.001\n",
       {-1},
       {1e-9},
       "V",
       "C [µF]"},
      {"quoted header, extra columns, header case",
       "\"No\",\"VGATE\",\"G\",\"cp\"\n1,-2,5,3e-9\n",
       {-2},
       {3e-9},
       "VGATE",
       "cp"},
      {"voltage in millivolts", "V [mV],C\n-1500,1e-9\n", {-1.5}, {1e-9}, "V [mV]", "C"},
      {"potentiostat names", "Ewe/V,C/nF\n-0.2,1\n", {-0.2}, {1e-9}, "Ewe/V", "C/nF"},
      {"no header: first column V, second C",
       "-1 1e-9\n0 2e-9\n",
       {-1, 0},
       {1e-9, 2e-9},
       "1 列目",
       "2 列目"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MeasuredFile file = Parse(c.text);
    EXPECT_EQ(file.kind, FileKind::kDelimitedText);
    ASSERT_EQ(file.curves.size(), 1u);
    const MeasuredCurve& curve = file.curves[0];
    // Voltages are compared exactly, even the one converted from -1500 mV to -1.5 V.
    EXPECT_EQ(curve.voltage, c.voltage);
    ASSERT_EQ(curve.capacitance.size(), c.capacitance.size());
    for (std::size_t i = 0; i < c.capacitance.size(); ++i) {
      // The tolerance is relative, because values around 1e-9 would pass almost any fixed one. It
      // covers the rounding of a unit factor, as in 1000 pF times 1e-12.
      EXPECT_NEAR(curve.capacitance[i], c.capacitance[i], c.capacitance[i] * 1e-14);
    }
    EXPECT_EQ(curve.voltage_column, c.voltage_column);
    EXPECT_EQ(curve.capacitance_column, c.capacitance_column);
    EXPECT_FALSE(curve.per_area);
  }
}

// One capacitance written in each unit; the reader must give back the same
// farads (or farads per square metre).
TEST(MeasuredText, HeaderUnitsGiveTheSameFarads) {
  // Per-area values are expected in F/m². For example, 1e-4 nF/cm² is 1e-13 F/cm², and times 1e4
  // cm² per m² that is 1e-9; 1e-3 pF/mm² is 1e-15 F/mm², and times 1e6 it is 1e-9 too. The two
  // microfarad headers look alike but use different characters, the micro sign and the Greek
  // letter mu.
  struct Case {
    const char* header;
    const char* value;
    double expected;
    bool per_area;
  } cases[] = {
      {"C [F]", "1e-9", 1e-9, false},     {"C [pF]", "1000", 1e-9, false},
      {"C (nF)", "1", 1e-9, false},       {"C uF", "0.001", 1e-9, false},
      {"C [µF]", "0.001", 1e-9, false},   {"C [μF]", "0.001", 1e-9, false},
      {"C [fF]", "1e6", 1e-9, false},     {"Capacitance [F/cm2]", "1e-13", 1e-9, true},
      {"C [F/cm²]", "1e-13", 1e-9, true}, {"C [nF/cm^2]", "1e-4", 1e-9, true},
      {"C (F/m2)", "1e-9", 1e-9, true},   {"C [pF/mm2]", "1e-3", 1e-9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    // Tabs separate the columns, so a header such as "C uF", with a blank before its unit, remains
    // a single column.
    const MeasuredFile file = Parse(std::string("V\t") + c.header + "\n0\t" + c.value + "\n");
    ASSERT_EQ(file.curves.size(), 1u);
    EXPECT_NEAR(file.curves[0].capacitance[0], c.expected, c.expected * 1e-14);
    EXPECT_EQ(file.curves[0].per_area, c.per_area);
  }
}

TEST(MeasuredText, UnitOptionAppliesAndIsNoted) {
  // The option replaces the header's unit rather than adding to it: 1000 under "C [nF]" with pF
  // given is 1e-9 F, where the header alone would make it 1e-6 F. It also gets past a header unit
  // such as a.u., and the note then quotes the unit that was overridden.
  struct Case {
    const char* text;
    const char* unit;
    double expected;
    const char* note;
  } cases[] = {
      {"V,C\n0,1000\n", "pF", 1e-9, "容量の単位は指定の pF を使用"},
      {"0 1000\n", "pF", 1e-9, "容量の単位は指定の pF を使用"},
      {"V,C [nF]\n0,1000\n", "pF", 1e-9, "容量の単位は指定の pF を使用 (見出しでは nF)"},
      {"V,C [a.u.]\n0,1000\n", "pF", 1e-9, "容量の単位は指定の pF を使用 (見出しでは a.u.)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ColumnChoice choice;
    choice.capacitance_unit = c.unit;
    const MeasuredFile file = Parse(c.text, choice);
    EXPECT_NEAR(file.curves[0].capacitance[0], c.expected, c.expected * 1e-14);
    EXPECT_TRUE(Has(file.notes, c.note));
  }
}

TEST(MeasuredText, PrefersCpOverCsUnlessTheUserNamesAColumn) {
  // Both quantities have two candidates: Vbias and Vgate for the voltage, Cs and Cp for the
  // capacitance. The differing values show which column was really read, not just which name was
  // reported.
  const std::string text = "Vbias,Cs,Cp,Vgate\n-1,2e-9,1e-9,5\n";
  const MeasuredFile automatic = Parse(text);
  EXPECT_EQ(automatic.curves[0].capacitance_column, "Cp");
  EXPECT_EQ(automatic.curves[0].capacitance, std::vector<double>{1e-9});
  EXPECT_TRUE(Has(automatic.notes, "Cp を使用 (Cs もあります)"));

  ColumnChoice choice;
  // Names are matched without regard to case, yet the curve reports the spelling used in the
  // header, "Vgate" and "Cs".
  choice.voltage = "vgate";
  choice.capacitance = "CS";
  const MeasuredFile named = Parse(text, choice);
  EXPECT_EQ(named.curves[0].voltage_column, "Vgate");
  EXPECT_EQ(named.curves[0].capacitance_column, "Cs");
  EXPECT_EQ(named.curves[0].voltage, std::vector<double>{5});
  EXPECT_EQ(named.curves[0].capacitance, std::vector<double>{2e-9});
}

TEST(MeasuredText, DropsAndCountsRowsWithoutAUsableCapacitance) {
  const MeasuredFile file =
      Parse("V,C,D\n-3,1e-9,0.05\n-2,0,0.1\n-1,-1e-9,0\n0,nan,0\n1,inf,0\n2,x,0\n3,4e-9\n");
  const MeasuredCurve& curve = file.curves[0];
  EXPECT_EQ(curve.voltage, (std::vector<double>{-3, 3}));
  // The five are the rows at -2 (zero), -1 (negative), 0 (nan), 1 (inf) and 2 (not a number). The
  // row at 3 is kept although it is one field short, because only its D is missing.
  EXPECT_EQ(curve.rejected_rows, 5u);
  ASSERT_EQ(curve.dissipation.size(), 2u);
  EXPECT_EQ(curve.dissipation[0], 0.05);
  // NaN fills the gap so that dissipation keeps one entry for each voltage. It needs isnan, since
  // NaN compares unequal even to itself.
  EXPECT_TRUE(std::isnan(curve.dissipation[1]));  // the row has no D
}

TEST(MeasuredText, SeveralBlocksGiveSeveralCurves) {
  struct Case {
    const char* what;
    const char* text;
    // The number of points expected in each curve; the length of this list is the expected number
    // of curves. Blank lines before the first row or after the last one must not create empty
    // curves.
    std::vector<std::size_t> points;
  } cases[] = {
      {"blank line", "V,C\n-1,1e-9\n0,2e-9\n\n-1,3e-9\n", {2, 1}},
      {"repeated header", "V,C\n-1,1e-9\nV,C\n-1,3e-9\n0,4e-9\n", {1, 2}},
      {"blank lines before the data", "V\tC\n\n\n-1\t1e-9\n0\t2e-9\n\n\n", {2}},
      {"comment between blocks", "V,C\n-1,1e-9\n# sweep 2\n-1,3e-9\n", {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MeasuredFile file = Parse(c.text);
    ASSERT_EQ(file.curves.size(), c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      // Sweeps are numbered from 1 in file order, while the vector index starts at 0.
      EXPECT_EQ(file.curves[i].sweep, static_cast<int>(i) + 1);
      EXPECT_EQ(file.curves[i].voltage.size(), c.points[i]);
    }
  }
}

TEST(MeasuredText, AnalyserBlocksAreSweeps) {
  // The rows from SetupTitle to the first Dimension1 line are settings, and the AnalysisSetup row
  // even lists column names. Curves may begin only at a DataName row, and the second DataName
  // starts the second sweep.
  const std::string text =
      "SetupTitle, C-V\n"
      "TestParameter, Name, Anode, FREQ\n"
      "TestParameter, Value, CMU1:MF\tMFCMU, 1000000\n"
      "DutParameter, Name, L, Temp\n"
      "DutParameter, Value, 1E-07, 25\n"
      "MetaData, TestRecord.Remarks, C-V Temp 20C 1MHz\n"
      "AnalysisSetup, Analysis.Setup.Vector.List.Datum.Name, Vanode, Cp, G, D\n"
      "Dimension1, 2, 2, 2, 2\n"
      "DataName, Vanode, Cp, G, D, Cs\n"
      "DataValue, 0, 7.5E-11, 9.7E-05, 0.2, 7.8E-11\n"
      "DataValue, -0.025, 7.1E-11, 8.8E-05, 0.19, 7.4E-11\n"
      "Dimension1, 1, 1, 1, 1\n"
      "DataName, Vanode, Cp, G, D, Cs\n"
      "DataValue, -1, 5E-11, 1E-05, 0.1, 5.1E-11\n";
  const MeasuredFile file = Parse(text);
  EXPECT_EQ(file.kind, FileKind::kParameterAnalyser);
  ASSERT_EQ(file.curves.size(), 2u);
  EXPECT_EQ(file.curves[0].voltage, (std::vector<double>{0, -0.025}));
  EXPECT_EQ(file.curves[0].capacitance, (std::vector<double>{7.5e-11, 7.1e-11}));
  EXPECT_EQ(file.curves[0].partner, (std::vector<double>{9.7e-5, 8.8e-5}));  // G, as measured
  EXPECT_EQ(file.curves[1].sweep, 2);
  EXPECT_EQ(file.curves[1].voltage, std::vector<double>{-1});
  // Comes from the TestParameter pair: FREQ is the third entry after the label in the Name row,
  // and the third in the Value row is 1000000.
  EXPECT_EQ(file.facts.frequency_hz, 1e6);
  EXPECT_FALSE(file.facts.temperature_k);  // neither "Temp 25" nor the remark's "20C"
  EXPECT_TRUE(Has(file.notes, "Cp を使用 (Cs もあります)"));
}

// The head of our own data files, with the legend in UTF-8 (as a user's
// editor may have saved it); the files themselves are in measured_files_test.
std::string OwnFile(const char* code, const char* legend_first_line, const char* points) {
  // The first line is the code, 0 for C and 1 for 1/C^2, followed by donor density, permittivity,
  // diffusion potential and area. The first legend line is a parameter so that a test can spoil it
  // and leave the rest of the head intact.
  return std::string(code) + "\r\n1E15\r\n10\r\n0.6\r\n1E-6\r\n" + legend_first_line +
         "\r\n0:C-V特性、1:1/C^2-V特性\r\nドナー密度Nd:[1/cm^3]\r\n"
         "半導体の比誘電率εs:[単位なし]\r\n拡散電位Vd:[V]\r\n電極面積S:[mm^2]\r\n" +
         points;
}

TEST(MeasuredText, OwnDataFilesAreFoundByTheirHead) {
  constexpr char kLegend[] = "上記の値は、順に以下の値を示しています。";
  // In the reciprocal case 4E24 gives 1/sqrt(4E24) = 1/2E12 = 5E-13 F, and -1 is rejected because
  // it has no real root. In the last case the head is not recognised, so the text is read as an
  // ordinary table; its single-number head lines become neither points nor rejected rows.
  struct Case {
    const char* what;
    std::string text;
    FileKind kind;
    std::vector<double> capacitance;
    std::size_t rejected;
  } cases[] = {
      {"C-V",
       OwnFile("0", kLegend, "-1                1E-12\r\n0                0\r\n"),
       FileKind::kOwnDataFile,
       {1e-12},
       1},
      {"1/C²-V",
       OwnFile("1", kLegend, "-1                4E24\r\n0                -1\r\n"),
       FileKind::kOwnDataFile,
       {5e-13},
       1},
      {"another legend: not ours",
       OwnFile("0", "legend", "-1                1E-12\r\n"),
       FileKind::kDelimitedText,
       {1e-12},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MeasuredFile file = Parse(c.text);
    EXPECT_EQ(file.kind, c.kind);
    ASSERT_EQ(file.curves.size(), 1u);
    EXPECT_EQ(file.curves[0].capacitance, c.capacitance);
    EXPECT_EQ(file.curves[0].rejected_rows, c.rejected);
  }
}

TEST(MeasuredText, MetadataLines) {
  // Results are in mm², K and Hz. So 0.57 cm² gives 57, 1e-6 m² gives 1, "0,5" cm² with a decimal
  // comma gives 50, and 25 °C gives 25 + 273.15 = 298.15. The unit may stand before the value or
  // after it. A line without a usable unit or with a negative area leaves the facts empty.
  struct Case {
    const char* line;
    std::optional<double> area_mm2;
    std::optional<double> temperature_k;
    std::optional<double> frequency_hz;
  } cases[] = {
      {"Cell Area (cm\xc2\xb2) \t0.57", 57, {}, {}},
      {"Area = 2.5 mm2", 2.5, {}, {}},
      {"Area [m^2]: 1e-6", 1, {}, {}},
      {"Area;0,5;cm2", 50, {}, {}},
      {"Temperature [K]: \t303", {}, 303, {}},
      {"Temp: 25 \xc2\xb0"
       "C",
       {},
       298.15,
       {}},
      {"temperature 20C", {}, 293.15, {}},
      {"Frequency [Hz]: \t1.0E5", {}, {}, 1e5},
      {"Freq;100kHz", {}, {}, 1e5},
      {"Frequency = 1 MHz", {}, {}, 1e6},
      {"Area: 0.5", {}, {}, {}},  // no unit: not guessed
      {"Temperature: 300", {}, {}, {}},
      {"Area (cm2): -1", {}, {}, {}},  // not a size
      {"Sample name: \tSAMPLE", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Fresh facts for each line, because a value already found would take precedence over a later
    // one.
    FileFacts facts;
    std::vector<Note> notes;
    ReadMetadataLine(c.line, facts, notes);
    EXPECT_EQ(facts.area_mm2.has_value(), c.area_mm2.has_value());
    if (c.area_mm2) {
      EXPECT_DOUBLE_EQ(*facts.area_mm2, *c.area_mm2);
    }
    EXPECT_EQ(facts.temperature_k.has_value(), c.temperature_k.has_value());
    if (c.temperature_k) {
      EXPECT_DOUBLE_EQ(*facts.temperature_k, *c.temperature_k);
    }
    // Comparing the optionals directly checks presence and value together, and exactly; the other
    // two facts allow for rounding in their conversions.
    EXPECT_EQ(facts.frequency_hz, c.frequency_hz);
  }

  std::vector<Note> notes;
  FileFacts facts;
  // An area without a unit is not dropped silently: the note repeats the whole line so that the
  // user can find it in the file.
  ReadMetadataLine("Area: 0.5", facts, notes);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(NoteSource(notes[0]), "面積の単位が分からないため使いませんでした: Area: 0.5");
}

TEST(MeasuredText, MetadataInAFileAndTheFirstLineWins) {
  // The second temperature line, 250, must not replace 303. The area line has no colon, only a
  // unit in brackets and a tab before the number.
  const MeasuredFile file = Parse(
      "Sample name:\tX\nCell Area (cm\xc2\xb2) \t0.57\nTemperature [K]: 303\n"
      "Temperature [K]: 250\nV\tC\n0\t1e-9\n");
  EXPECT_DOUBLE_EQ(*file.facts.area_mm2, 57);
  EXPECT_EQ(file.facts.temperature_k, 303);
}

TEST(MeasuredText, BadInputSaysWhatIsWrong) {
  struct Case {
    const char* what;
    std::string text;
    // The members are given in the order voltage column, capacitance column, capacitance unit.
    ColumnChoice choice;
    // Compared in full, so the list of columns found, the count of rejected rows and the line
    // number are all part of what is tested. The last case is a single line one byte past
    // kMaxLineBytes.
    const char* message;
  } cases[] = {
      {"empty", "", {}, "ファイル t.csv は空です"},
      {"text only", "hello\nworld 1\n", {}, "ファイル t.csv に数値の行がありません"},
      {"header only", "V,C\n", {}, "ファイル t.csv に数値の行がありません"},
      {"no capacitance column",
       "Voltage,G\n-1,1e-5\n",
       {},
       "ファイル t.csv に容量の列が見つかりません (見つかった列: Voltage, G)"},
      {"no voltage column",
       "Time,C\n1,1e-9\n",
       {},
       "ファイル t.csv に電圧の列が見つかりません (見つかった列: Time, C)"},
      {"named capacitance missing",
       "V,Cp\n-1,1e-9\n",
       {"", "Cs", ""},
       "ファイル t.csv に列 'Cs' がありません (見つかった列: V, Cp)"},
      {"named voltage missing, no header",
       "-1,1e-9\n",
       {"Vg", "", ""},
       "ファイル t.csv に列 'Vg' がありません (見つかった列: なし)"},
      {"every row rejected",
       "V,C\n-1,0\n0,-1e-9\n1,nan\n",
       {},
       "ファイル t.csv に使える測定点がありません (容量が 0 以下か数値でない行: 3 行)"},
      {"header unit not understood",
       "V,C [Ohm]\n-1,1\n",
       {},
       "ファイル t.csv: 容量の単位 'Ohm' が分かりません"},
      {"unit option not understood",
       "V,C\n-1,1\n",
       {"", "", "pH"},
       "ファイル t.csv: 容量の単位 'pH' が分かりません"},
      {"voltage unit not understood",
       "V [A],C\n-1,1\n",
       {},
       "ファイル t.csv: 電圧の単位 'A' が分かりません"},
      {"analyser without a capacitance",
       "DataName, Vanode, G\nDataValue, 0, 1\n",
       {},
       "ファイル t.csv に容量の列が見つかりません (見つかった列: Vanode, G)"},
      {"a line past the limit",
       std::string(kMaxLineBytes + 1, '1'),
       {},
       "ファイル t.csv の 1 行目が長すぎます"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ErrorOf(c.text, c.choice), c.message);
  }
}

// The same table as UTF-16 of either byte order (with its mark) or with CR
// line ends reads as UTF-8 with LF does, whole or in pieces of any size.
std::string Utf16(const std::string& ascii, bool big_endian) {
  // Starts with the byte order mark, FE FF for big endian and FF FE for little endian. Callers
  // that need unmarked text cut these two bytes off with substr(2).
  std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char c : ascii) {
    // An ASCII character needs only a zero high byte, so 'V' becomes 00 56 or 56 00. The braces
    // matter: they build a string of exactly these two characters, whereas parentheses would
    // select the constructor taking a count and a character.
    out += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
  }
  return out;
}

TEST(MeasuredText, ReadsUtf16AndCarriageReturnLineEnds) {
  const std::string lf = "Temperature [K]: 300\nV,C [pF]\n-1,12\n0,15\n";
  const std::string cr = "Temperature [K]: 300\rV,C [pF]\r-1,12\r0,15\r";
  const std::string surrogate_le = std::string("\xFF\xFE") + "\x3D\xD8\x00\xDE" +
                                   Utf16(": x\nV,C [pF]\n-1,12\n0,15\n", false).substr(2);
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"UTF-16 LE", Utf16(lf, false)},
      {"UTF-16 BE", Utf16(lf, true)},
      {"CR line ends", cr},
      {"CR line ends, no last", cr.substr(0, cr.size() - 1)},
      {"UTF-16 LE, CR LF", Utf16("Temperature [K]: 300\r\nV,C [pF]\r\n-1,12\r\n0,15\r\n", false)},
      {"UTF-16 BE, CR", Utf16(cr, true)},
      {"UTF-16 LE, a character past U+FFFF", surrogate_le},
  };
  for (const Case& c : cases) {
    // One piece holds everything, one-byte pieces split each UTF-16 unit in two, and three-byte
    // pieces start at odd and even offsets in turn. The parser therefore has to carry half a unit
    // from one Take to the next.
    for (const std::size_t piece : {c.bytes.size(), std::size_t{1}, std::size_t{3}}) {
      SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(piece));
      MeasuredTextParser parser(kName, {});
      for (std::size_t at = 0; at < c.bytes.size(); at += piece) {
        parser.Take(std::string_view(c.bytes).substr(at, piece));
      }
      // Finish must also complete a last line that has no line end, which the case without a final
      // CR depends on.
      const MeasuredFile file = parser.Finish();
      ASSERT_EQ(file.curves.size(), 1u);
      EXPECT_EQ(file.curves[0].voltage, (std::vector<double>{-1, 0}));
      EXPECT_EQ(file.curves[0].capacitance, (std::vector<double>{12e-12, 15e-12}));
      // That text has no temperature line, so there is no value to check.
      if (c.bytes != surrogate_le) {
        EXPECT_EQ(file.facts.temperature_k, 300);
      }
    }
  }
}

// What still cannot be read says why, not that there are no rows; given in
// pieces, the same. A NUL past a line's limit is no more looked for.
TEST(MeasuredText, UnreadableTextSaysWhy) {
  const std::string not_text =
      "ファイル t.csv は NUL 文字を含むため読み込めません (BOM のない UTF-16 か、"
      "テキストではないファイルです)";
  // Strings with NUL bytes inside are built with an explicit length, since a plain literal would
  // end at the first NUL. For instance, "V,C\n-1,1e-9\n" has 12 characters, and the length 13
  // includes the NUL after it.
  struct Case {
    const char* what;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"UTF-16 LE without its mark", Utf16("V,C\n-1,1e-9\n", false).substr(2), not_text},
      {"UTF-16 BE without its mark", Utf16("V,C\n-1,1e-9\n", true).substr(2), not_text},
      {"binary",
       std::string("\x7f"
                   "ELF\x02\x01\x01\0\0\0",
                   10),
       not_text},
      {"a table, then zeros", "V,C\n-1,1e-9\n" + std::string(100, '\0'), not_text},
      {"UTF-16 holding a NUL", Utf16(std::string("V,C\n-1,1e-9\n\0", 13), false), not_text},
      {"a NUL past a line's limit", std::string(kMaxLineBytes + 1, '1') + std::string(1, '\0'),
       "ファイル t.csv の 1 行目が長すぎます"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ErrorOf(c.bytes), c.message);
    MeasuredTextParser parser(kName, {});
    std::string pieced = "(no error)";
    try {
      // The try block covers both calls, because the error may come from Take as soon as a piece
      // shows the problem or only from Finish. Pieces of seven bytes also cut UTF-16 units apart.
      for (std::size_t at = 0; at < c.bytes.size(); at += 7) parser.Take(c.bytes.substr(at, 7));
      parser.Finish();
    } catch (const Error& error) {
      pieced = error.what();
    }
    EXPECT_EQ(pieced, c.message);
  }
}

// A file's size reserves no room past a bounded read-ahead: a terabyte said,
// a few rows there, reads as those rows (before: reserving for the terabyte
// ran out of memory).
TEST(MeasuredText, SizeGivenReservesABoundedAmount) {
  MeasuredTextParser parser(kName, {});
  // Announces 2^40 bytes, one tebibyte, although only 19 bytes follow. The size is a hint given
  // before the first Take, and the result must come from the bytes received.
  parser.ExpectBytes(std::size_t{1} << 40);
  parser.Take("V,C\n-1,1e-9\n0,2e-9\n");
  const MeasuredFile file = parser.Finish();
  ASSERT_EQ(file.curves.size(), 1u);
  EXPECT_EQ(file.curves[0].voltage, (std::vector<double>{-1, 0}));
}

// Lines cut anywhere between pieces read as the whole text does.
TEST(MeasuredText, PiecesOfAnySizeReadAsTheWhole) {
  const std::string text =
      "\xEF\xBB\xBFTemperature [K]: 300\r\nV;C [pF]\r\n-1,5;12,5\r\n0;15\r\n\r\n1;17\r\n";
  const MeasuredFile whole = Parse(text);
  // With one-byte pieces the byte order mark arrives in three parts and each CR is separated from
  // its LF. If such a pair were taken as two line ends, the blank line between them would start a
  // new curve after each row, and the curve count would no longer match.
  for (const std::size_t piece : {1u, 2u, 3u, 7u}) {
    SCOPED_TRACE(piece);
    MeasuredTextParser parser(kName, {});
    for (std::size_t at = 0; at < text.size(); at += piece) parser.Take(text.substr(at, piece));
    const MeasuredFile pieced = parser.Finish();
    ASSERT_EQ(pieced.curves.size(), whole.curves.size());
    for (std::size_t i = 0; i < whole.curves.size(); ++i) {
      EXPECT_EQ(pieced.curves[i].voltage, whole.curves[i].voltage);
      EXPECT_EQ(pieced.curves[i].capacitance, whole.curves[i].capacitance);
    }
    EXPECT_EQ(pieced.facts.temperature_k, whole.facts.temperature_k);
  }
  // Checks the whole reading itself, since the comparisons above would also pass if both readings
  // were wrong in the same way. The blank line before "1;17" makes the second curve.
  EXPECT_EQ(whole.curves.size(), 2u);
  EXPECT_EQ(whole.curves[0].voltage, (std::vector<double>{-1.5, 0}));
}

// A temperature column gives the file's temperature when it holds one
// (within 1 K), over the header's; otherwise it is set aside with a note.
TEST(MeasuredText, TemperatureColumnGivesTheFilesTemperatureWhenSteady) {
  struct Case {
    const char* text;
    std::optional<double> kelvin;
    const char* note;  // "" for none
  };
  // The first case averages 302.9 and 303.1 to 303, a spread of 0.2 K. In the second, 25 and 25.2
  // °C average 25.1 °C, or 298.25 K; counting the dropped row at 90 °C would push the spread far
  // beyond 1 K. The drifting sweep changes by only 0.5 K from row to row but by 1.5 K in total,
  // and the total decides.
  const Case cases[] = {
      {"V,C,T [K]\n-1,1e-9,302.9\n0,2e-9,303.1\n", 303, "温度は列 T [K] の平均 303 K を使用"},
      // Over the header; °C; the rows dropped for their C do not count.
      {"Temperature: 300 K\nV,C,Temp [°C]\n-2,0,90\n-1,1e-9,25\n0,2e-9,25.2\n", 298.25,
       "温度は列 Temp [°C] の平均 298.25 K を使用"},
      {"V\tC\tT/K\n-1\t1e-9\t77.2\n", 77.2, "温度は列 T/K の平均 77.2 K を使用"},
      // Two sweeps at two temperatures: no one value; the header's stays, and
      // each sweep has its own (below).
      {"Temperature: 300 K\nV\tC\tT [K]\n-1\t1e-9\t213\n\n-1\t1e-9\t303\n", 300,
       "温度の列 T [K] の値が 1 K を超えて変わるため (213\u2013303 K)、"
       "掃引ごとの平均をその掃引の温度に使用"},
      // One sweep drifting by 1.5 K: no value at all.
      {"V\tC\tT [K]\n-1\t1e-9\t300\n0\t2e-9\t300.5\n1\t3e-9\t301\n2\t4e-9\t301.5\n", std::nullopt,
       "温度の列 T [K] の値が 1 K を超えて変わるため (300\u2013301.5 K) 温度に使いませんでした"},
      {"V,C,Temp\n-1,1e-9,300\n", std::nullopt,
       "温度の列 Temp は単位 (K か °C) がないため使いませんでした"},
      // A bare t is a time unless its unit is a temperature's.
      {"V,C,t [s]\n-1,1e-9,5\n", std::nullopt, ""},
      {"V,C,t\n-1,1e-9,5\n", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const MeasuredFile file = Parse(c.text);
    ASSERT_EQ(file.facts.temperature_k.has_value(), c.kelvin.has_value());
    if (c.kelvin) {
      EXPECT_NEAR(*file.facts.temperature_k, *c.kelvin, 1e-9);
    }
    // Tests the first character, which is the terminating NUL for an empty note. Such a case
    // expects no notes at all, not merely the absence of a particular one.
    if (*c.note) {
      EXPECT_TRUE(Has(file.notes, c.note));
    } else {
      EXPECT_TRUE(file.notes.empty());
    }
    EXPECT_EQ(file.curves.at(0).capacitance.at(0), 1e-9);  // the column is no capacitance
  }
}

// Rows go on to a new sweep where the temperature or frequency column steps,
// blank line or not, each sweep with its own value; a drift or a jitter
// is no step.
TEST(MeasuredText, ASweepEndsWhereTheTemperatureOrFrequencySteps) {
  // What one curve should hold. kelvin is expected only where the sweeps lie at different
  // temperatures; the steady 300 to 300.4 K case leaves it empty.
  struct Sweep {
    std::vector<double> voltage;
    std::optional<double> kelvin;   // the sweep's own temperature
    std::vector<double> frequency;  // as read
  };
  // In the first case the jump from 213.2 to 303 K starts the second sweep, and the means are (213
  // + 213.2) / 2 = 213.1 and (303 + 302.9) / 2 = 302.95. The frequency column splits in the same
  // way, from 100 to 1000 kHz, and is stored in Hz as 1e5 and 1e6.
  struct Case {
    const char* text;
    std::vector<Sweep> sweeps;
  } cases[] = {
      {"V,C,T [K]\n-1,1e-9,213\n0,2e-9,213.2\n-1,3e-9,303\n0,4e-9,302.9\n",
       {{{-1, 0}, 213.1, {}}, {{-1, 0}, 302.95, {}}}},
      {"V,C,Temp [°C]\n-1,1e-9,-60\n0,2e-9,30\n", {{{-1}, 213.15, {}}, {{0}, 303.15, {}}}},
      {"V,C,f [kHz]\n-1,1e-9,100\n0,2e-9,100\n-1,3e-9,1000\n0,4e-9,1000\n",
       {{{-1, 0}, std::nullopt, {1e5, 1e5}}, {{-1, 0}, std::nullopt, {1e6, 1e6}}}},
      // 0.2 K a row, 0.01 % in f: one sweep.
      {"V,C,T [K],f [Hz]\n-1,1e-9,300,1e5\n0,2e-9,300.2,100010\n1,3e-9,300.4,1e5\n",
       {{{-1, 0, 1}, std::nullopt, {1e5, 100010, 1e5}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const MeasuredFile file = Parse(c.text);
    ASSERT_EQ(file.curves.size(), c.sweeps.size());
    for (std::size_t i = 0; i < c.sweeps.size(); ++i) {
      const MeasuredCurve& curve = file.curves[i];
      EXPECT_EQ(curve.sweep, int(i) + 1);
      EXPECT_EQ(curve.voltage, c.sweeps[i].voltage);
      EXPECT_EQ(curve.frequency, c.sweeps[i].frequency);
      // Fatal on a mismatch, so the optional read below is known to hold a value.
      ASSERT_EQ(curve.temperature_k.has_value(), c.sweeps[i].kelvin.has_value());
      if (c.sweeps[i].kelvin) {
        EXPECT_NEAR(*curve.temperature_k, *c.sweeps[i].kelvin, 1e-9);
      }
    }
  }
}

}  // namespace
}  // namespace tomvela::analysis
