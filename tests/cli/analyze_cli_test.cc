// SPDX-License-Identifier: GPL-3.0-or-later
// tomvela-cli --analyze in-process on small files: the JSON contract, the
// tables, units, the refusals, batches with failed files, and outputs and
// reports made safe from whatever the files' names hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "../core/temp_dir.h"
#include "cli/cli_run.h"
#include "run_tool.h"

namespace tomvela::cli {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// The nine points 0..0.4 V of the 303 K solar cell, as its file writes them
// (cell area 0.57 cm², 303 K), with the capacitance in the given unit.
std::string SolarCell(double scale, const std::string& unit) {
  // Capacitances in farads for the whole cell, not per area, with bias in the forward direction: C
  // rises from 34 nF at 0 V to 72 nF at 0.4 V. The end points alone give a slope of 1/C² of about
  // -1.66e15 per V, which with es 10 and 57 mm² makes N about 2.6e16 cm⁻³, close to the fitted
  // figure the tests expect.
  const double v[] = {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4};
  const double c[] = {3.417179E-08, 3.612031E-08, 3.834494E-08, 4.087667E-08, 4.385122E-08,
                      4.754167E-08, 5.258662E-08, 6.014867E-08, 7.20833E-08};
  std::ostringstream text;
  // Seventeen digits let each double survive the trip through text. The default six would round
  // the scaled values differently for each unit, and the tests that compare units to 1e-12 would
  // fail.
  text.precision(17);
  // With an empty unit the capacitance heading names none, so the run has to be told it with
  // --capacitance-unit. Area and temperature stand above the table, which lets the tests leave out
  // --area and --temperature.
  text << "Cell Area (cm²) \t0.57\nTemperature [K]: \t303\n\nVoltage\tCapacitance " << unit << "\n";
  for (int i = 0; i < 9; ++i) text << v[i] << '\t' << c[i] * scale << '\n';
  return text.str();
}

// Columns count from 0. The split knows nothing of quotes, so a file name holding a comma would
// shift every later column. An empty cell makes std::stod throw, which fails the test.
double Field(const std::string& csv_row, int column) {
  std::istringstream row(csv_row);
  std::string field;
  for (int i = 0; i <= column; ++i) std::getline(row, field, ',');
  return std::stod(field);
}

// The second line of a summary table.
std::string SummaryRow(const std::string& table) { return table.substr(table.find('\n') + 1); }

// The order of the keys is part of what is checked, not just their presence. With --area-sigma
// given and --eps-sigma left out, the area's share of the uncertainty has a key with a value to
// come, while the permittivity's share must be null.
TEST(AnalyzeCli, JsonCarriesTheContractKeysInOrder) {
  TempDir dir;
  WriteFile(dir.File("cell.txt"), SolarCell(1, "[F]"));
  Cli r =
      RunTool({"--analyze", dir.File("cell.txt"), "--eps", "10", "--area-sigma", "0.05", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const char* keys[] = {"{\"files\":[{",
                        "\"file\":",
                        "\"eps\":10,",
                        "\"area_mm2\":",
                        "\"temperature_K\":303,",
                        "\"curves\":[{",
                        "\"sweep\":1,",
                        "\"points\":9,",
                        "\"fit\":{",
                        "\"auto\":true,",
                        "\"from_V\":",
                        "\"to_V\":",
                        "\"points\":",
                        "\"slope\":",
                        "\"nd_cm3\":",
                        "\"nd_sigma_cm3\":",
                        "\"intercept_V\":",
                        "\"intercept_sigma_V\":",
                        "\"vbi_V\":",
                        "\"vbi_sigma_V\":",
                        "\"r2\":",
                        "\"nd_sigma_area_cm3\":",
                        "\"nd_sigma_eps_cm3\":null,",
                        "\"w_from_um\":",
                        "\"w_to_um\":",
                        "\"nd_profile_min_cm3\":",
                        "\"nd_profile_max_cm3\":",
                        "\"w_max_over_sqrt_area\":",
                        "\"warnings\":[",
                        "\"frequency_Hz\":null,\"temperature_K\":303,\"rs_ohm\":"};
  std::size_t at = 0;
  // Each search starts where the last key was found, so a key that comes too early is not seen.
  // This also tells repeated names apart: the first "points" must be the curve's 9, and the second
  // is matched only after "to_V", inside the fit.
  for (const char* key : keys) {
    at = r.out.find(key, at);
    ASSERT_NE(at, std::string::npos) << key << " in " << r.out;
  }
  EXPECT_EQ(r.out.back(), '\n');
  // JSON has no NaN, so a number that cannot be worked out has to appear as null.
  EXPECT_EQ(r.out.find("nan"), std::string::npos);
}

// One cell in F, pF and F/cm²: one N. The per-area file needs no area.
TEST(AnalyzeCli, CapacitanceUnitsGiveOneDensity) {
  TempDir dir;
  WriteFile(dir.File("f.txt"), SolarCell(1, "[F]"));
  WriteFile(dir.File("pf.txt"), SolarCell(1e12, "[pF]"));
  // The same cell per cm²: 3.417179e-8 F over 0.57 cm² is about 5.995e-8 F/cm² at 0 V. The header
  // still carries the area, but N must come out the same as from the whole-cell files.
  WriteFile(dir.File("per_area.txt"), SolarCell(1 / 0.57, ""));
  const std::vector<std::string> runs[] = {
      {"--analyze", dir.File("f.txt")},
      {"--analyze", dir.File("pf.txt")},
      {"--analyze", dir.File("per_area.txt"), "--capacitance-unit", "F/cm2"},
  };
  std::vector<double> densities;
  for (std::vector<std::string> run : runs) {
    // The fit range is fixed so that all three runs use the same nine points. An automatic range
    // could settle differently on rounding and hide whether the units agree.
    run.insert(run.end(), {"--eps", "10", "--from", "0", "--to", "0.4", "--summary", "-"});
    Cli r = RunTool(run);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "file,sweep,temperature_K,frequency_Hz,from_V,to_V,points,nd_cm3,nd_sigma_cm3,"
              "nd_sigma_area_cm3,nd_sigma_eps_cm3,w_from_um,w_to_um,nd_profile_min_cm3,"
              "nd_profile_max_cm3,intercept_V,intercept_sigma_V,vbi_V,vbi_sigma_V,r2,"
              "doping_type,bias_convention,warnings");
    // Column 7 is nd_cm3, counted from 0 in the heading just checked. A column added before it
    // means changing this index too.
    densities.push_back(Field(SummaryRow(r.out), 7));
    EXPECT_NE(r.err.find("ドーピング密度 N"), std::string::npos) << "the report moves to stderr";
  }
  EXPECT_NEAR(densities[0] / 2.65e16, 1, 0.01);
  // The first check holds N to a known value within 1 %. This one is far tighter, since a change
  // of unit may leave nothing but rounding.
  for (double n : densities) EXPECT_NEAR(n / densities[0], 1, 1e-12);
}

// The area of 57 mm² equals the 0.57 cm² in the file's header, so passing it changes no figure. It
// changes only where the report says the area came from, which the last check reads. Both tables
// go to files here, so the report stays on standard output.
TEST(AnalyzeCli, ProfileAndSummaryFiles) {
  TempDir dir;
  WriteFile(dir.File("cell.txt"), SolarCell(1, "[F]"));
  Cli r = RunTool({"--analyze", dir.File("cell.txt"), "--eps", "GaAs", "--area", "57", "--profile",
                   dir.File("n.csv"), "--summary", dir.File("s.csv")});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string profile = ReadFile(dir.File("n.csv"));
  EXPECT_EQ(profile.rfind("V,W_um,N_cm3,debye_shallow\n0,", 0), 0u) << profile;
  // Ten line ends: the heading and nine points. A single curve has no comment line of its own, so
  // each line after the heading is a row of numbers.
  EXPECT_EQ(std::count(profile.begin(), profile.end(), '\n'), 10);
  // W = e0 es / (C / A) at 0 V, in µm.
  const std::string first_row = profile.substr(profile.find('\n') + 1);
  // C/A is 3.417179e-8 F over 57e-6 m², or 5.995e-4 F/m², which gives W of about 0.1905 µm. The
  // 12.9 is what the name GaAs must stand for, and the tolerance is tight enough that the
  // program's e0 has to be 8.854e-12 as well.
  EXPECT_NEAR(Field(first_row, 1), 8.854e-12 * 12.9 / (3.417179E-08 / 57e-6) * 1e6, 1e-9);
  EXPECT_EQ(Field(SummaryRow(ReadFile(dir.File("s.csv"))), 2), 303);
  // Every point has a value of its own, the ends included; a wider window
  // changes the profile, not the fit.
  const auto values = [](const std::string& csv) {
    std::vector<double> n;
    // Steps from one line start to the next and counts on the table ending in a line end: the last
    // step then lands on csv.size() and stops the loop. Without that line end, npos + 1 would wrap
    // to 0 and start over.
    for (std::size_t at = csv.find('\n') + 1; at < csv.size(); at = csv.find('\n', at) + 1)
      n.push_back(Field(csv.substr(at), 2));
    return n;
  };
  const std::vector<double> five = values(profile);
  ASSERT_EQ(five.size(), 9u);
  // The pairs compared are the outermost two at each end, where a window centred on the point
  // would reach past the data. Repeating the nearest inner value there would make a pair equal.
  EXPECT_NE(five[0], five[1]);
  EXPECT_NE(five[1], five[2]);
  EXPECT_NE(five[6], five[7]);
  EXPECT_NE(five[7], five[8]);
  Cli seven = RunTool({"--analyze", dir.File("cell.txt"), "--eps", "GaAs", "--area", "57",
                       "--profile", "-", "--profile-window", "7"});
  ASSERT_EQ(seven.status, 0) << seven.err;
  const std::vector<double> wide = values(seven.out);
  ASSERT_EQ(wide.size(), 9u);
  // The middle point has four neighbours on either side, so seven points fit round it in full. A
  // difference here comes from the width of the window and not from how the ends are handled.
  EXPECT_NE(wide[4], five[4]);
  EXPECT_NE(r.out.find("GaAs"), std::string::npos);
  EXPECT_NE(r.out.find("57 mm^2 (オプションから)"), std::string::npos);
}

// The number after "key": in a JSON text, from position at on.
double JsonNumber(const std::string& json, const std::string& key, std::size_t at = 0) {
  // Takes the first match from at, so a key that occurs more than once needs a starting position,
  // such as that of "fit" or of a sweep. The 3 skips the two quotes and the colon. A null value
  // makes std::stod throw; JsonText is the one to use for those.
  const std::size_t found = json.find("\"" + key + "\":", at);
  EXPECT_NE(found, std::string::npos) << key;
  return std::stod(json.substr(found + key.size() + 3));
}

// Real files: the program's own data file gives back its model; the solar
// cell and the photodiode give the figures worked out by hand for them.
TEST(AnalyzeCli, RealFilesGiveTheirKnownFigures) {
  // No --eps is given, although the solar cell is refused without one, so the run succeeds only if
  // the permittivity comes with the file. Its temperature does not, hence the null.
  Cli own = RunTool({"--analyze", TOMVELA_TEST_DATA "/sample_cv.txt", "--json"});
  ASSERT_EQ(own.status, 0) << own.err;
  EXPECT_NEAR(JsonNumber(own.out, "nd_cm3") / 1e15, 1, 1e-9);
  EXPECT_NEAR(JsonNumber(own.out, "vbi_V") / 0.6, 1, 1e-9);
  EXPECT_NE(own.out.find("\"temperature_K\":null"), std::string::npos);

  Cli cell = RunTool({"--analyze", TOMVELA_TEST_DATA "/measured/cigs-303K.txt", "--eps", "10",
                      "--from", "0", "--to", "0.4", "--json"});
  ASSERT_EQ(cell.status, 0) << cell.err;
  EXPECT_NEAR(JsonNumber(cell.out, "area_mm2"), 57, 1e-9);
  // The curve has a "points" of its own ahead of the fit's, counting the whole sweep. Starting
  // from "fit" reads the nine points that lie in 0..0.4 V.
  EXPECT_EQ(JsonNumber(cell.out, "points", cell.out.find("\"fit\"")), 9);
  EXPECT_NEAR(JsonNumber(cell.out, "nd_cm3"), 2.65e16, 0.01e16);
  EXPECT_NEAR(JsonNumber(cell.out, "intercept_V"), 0.518, 0.001);
  EXPECT_NEAR(JsonNumber(cell.out, "r2"), 0.9997, 0.0001);

  // Two sweeps; N of the second over -5..-1 V (area 7.02 mm², es 11.9).
  Cli diode = RunTool({"--analyze", TOMVELA_TEST_DATA "/measured/bpw34-1.csv", "--eps", "11.9",
                       "--area", "7.02", "--from", "-5", "--to", "-1", "--json"});
  ASSERT_EQ(diode.status, 0) << diode.err;
  // Both sweeps carry the same keys, the first sweep's first. Without this position the check
  // would read N of sweep 1.
  const std::size_t second = diode.out.find("\"sweep\":2");
  ASSERT_NE(second, std::string::npos);
  EXPECT_NEAR(JsonNumber(diode.out, "nd_cm3", second), 5.4e12, 0.1e12);
}

// Uniform Si 1e16 cm⁻³, Vbi 0.7 V, 300 K, area 0.1 mm², recorded with reverse
// bias positive (V 0..5 V): C = A sqrt(q e0 es N / (2 (Vbi + V - kT/q))).
std::string ReverseRecordedSilicon() {
  // These must be the program's own constants. The caller checks N to one part in a million, and
  // the exact charge, 1.602177e-19, would shift N by about one part in ten thousand.
  const double q = 1.602e-19, e0 = 8.854e-12, k = 1.380649e-23;
  const double kt_q = k * 300 / q;
  std::ostringstream text;
  text.precision(17);
  text << "Voltage\tCapacitance [F]\n";
  for (int i = 0; i <= 50; ++i) {
    const double v = 0.1 * i;
    // In SI units: 1e22 m⁻³ is 1e16 cm⁻³ and 0.1e-6 m² is 0.1 mm². With kT/q of 0.0259 V, C at 0 V
    // is about 35 pF, and 1/C² reaches zero at V = -0.674 V. Adding kT/q back to that distance
    // gives the Vbi of 0.7 V.
    text << v << '\t' << 0.1e-6 * std::sqrt(q * e0 * 11.7 * 1e22 / (2 * (0.7 + v - kt_q))) << '\n';
  }
  return text.str();
}

// Returns the value as written, so a JSON string keeps its quotes and must be compared with them.
// A lacking key gives "missing" rather than an error, which keeps it apart from null. The value
// ends at the first comma or closing brace, so a text that holds either would be cut short.
std::string JsonText(const std::string& json, const std::string& key) {
  const std::size_t found = json.find("\"" + key + "\":");
  if (found == std::string::npos) return "missing";
  const std::size_t start = found + key.size() + 3;
  return json.substr(start, json.find_first_of(",}", start) - start);
}

// A true 100 pF behind 1 kΩ at 1 MHz at every bias, written as Cp and G:
// --rs gives back 100 pF; the JSON and the text name the model, f and Rs.
TEST(AnalyzeCli, ImpedanceOptionsReachBothReports) {
  // Here ωCRs is 0.628, so the parallel capacitance a meter would show is C / (1 + 0.628²), or 100
  // pF / 1.3948, about 71.7 pF. That gap of 28 % is what the correction has to close.
  const double w = 2 * std::numbers::pi * 1e6, c_true = 100e-12, rs = 1000;
  const std::complex<double> y = 1.0 / (rs + 1.0 / std::complex<double>(0, w * c_true));
  std::ostringstream text;
  text.precision(17);
  text << "V,Cp [pF],G [uS]\n";
  // 1/C² linear in V needs C to vary: the true C is that of a uniform
  // junction scaled to 100 pF at 0 V.
  for (int i = 0; i <= 10; ++i) {
    const double v = -0.5 * i, c = c_true * std::sqrt(0.7 / (0.7 - v));
    const std::complex<double> yi = 1.0 / (rs + 1.0 / std::complex<double>(0, w * c));
    // The factors match the units in the heading: farads to pF, siemens to µS. At 0 V the row
    // reads about 71.7 pF and 283 µS.
    text << v << ',' << yi.imag() / w * 1e12 << ',' << yi.real() * 1e6 << '\n';
  }
  // Checks the test's own arithmetic before any run: if the model of the circuit is wrong here,
  // the later failures would say nothing about the program.
  ASSERT_NEAR(y.imag() / w, 71.69568e-12, 1e-17);
  TempDir dir;
  WriteFile(dir.File("cpg.csv"), text.str());
  const std::string file = dir.File("cpg.csv");

  // Without the frequency Cp is analysed as read and the loss is said to be
  // unchecked; the series model, which needs D, is refused.
  Cli unchecked = RunTool({"--analyze", file, "--eps", "11.7", "--area", "1", "--json"});
  ASSERT_EQ(unchecked.status, 0) << unchecked.err;
  EXPECT_NE(unchecked.out.find("\"loss_unchecked\""), std::string::npos) << unchecked.out;
  EXPECT_EQ(JsonText(unchecked.out, "d_max"), "null");
  Cli no_frequency =
      RunTool({"--analyze", file, "--eps", "11.7", "--area", "1", "--model", "series"});
  // Exit code 1, not 2: the options are well formed, and only this file's lack of a frequency
  // makes the model impossible, since D = G / (ωCp) needs ω. The message therefore has to name
  // both the file and the option that would help.
  EXPECT_EQ(no_frequency.status, 1);
  EXPECT_NE(no_frequency.err.find("cpg.csv"), std::string::npos) << no_frequency.err;
  EXPECT_NE(no_frequency.err.find("--frequency"), std::string::npos) << no_frequency.err;

  Cli corrected = RunTool({"--analyze", file, "--eps", "11.7", "--area", "1", "--frequency", "1e6",
                           "--rs", "1000", "--from", "-5", "--to", "0", "--json"});
  ASSERT_EQ(corrected.status, 0) << corrected.err;
  EXPECT_EQ(JsonText(corrected.out, "model"), "\"parallel\"");
  EXPECT_EQ(JsonNumber(corrected.out, "frequency_Hz"), 1e6);
  EXPECT_EQ(JsonNumber(corrected.out, "rs_ohm"), 1000);
  // Taking 1 kΩ off the impedance leaves a pure capacitance, so the loss falls to rounding error
  // and the lossy warning must go with it. The range -5..0 V covers all eleven rows.
  EXPECT_NEAR(JsonNumber(corrected.out, "d_max"), 0, 1e-9);
  EXPECT_EQ(corrected.out.find("lossy"), std::string::npos);
  // The intercept of the true junction: 1/C² = (0.7 - V) / (0.7 C0²) meets 0 at 0.7 V.
  EXPECT_NEAR(JsonNumber(corrected.out, "intercept_V"), 0.7, 1e-9);

  Cli as_read = RunTool({"--analyze", file, "--eps", "11.7", "--area", "1", "--frequency", "1e6",
                         "--model", "series", "--lang", "en"});
  ASSERT_EQ(as_read.status, 0) << as_read.err;
  EXPECT_NE(as_read.out.find("Capacitance model: series (Cp [pF], G [uS]), frequency 1e+06 Hz, "
                             "no series-resistance correction, largest D in the range"),
            std::string::npos)
      << as_read.out;
  // The series model turns 71.7 pF back into 71.7 × (1 + 0.628²) = 100 pF, but it leaves D as
  // measured. D runs from 0.63 at 0 V to 0.22 at -5 V, above 0.1 in every row, so the warning is
  // due whatever fit range is chosen.
  EXPECT_NE(
      as_read.out.find("dissipation factor |D| above 0.1 (D from the parallel conductance G)"),
      std::string::npos);
}

// The solar cell's Rp and its header's 100 kHz give D up to 0.29 in
// 0..0.4 V: the loss is flagged; a capacitance alone adds null keys only.
TEST(AnalyzeCli, LossFromTheSolarCellsRpIsFlagged) {
  Cli cell = RunTool({"--analyze", TOMVELA_TEST_DATA "/measured/cigs-303K.txt", "--eps", "10",
                      "--from", "0", "--to", "0.4", "--json"});
  ASSERT_EQ(cell.status, 0) << cell.err;
  EXPECT_NE(cell.out.find("\"code\":\"lossy\""), std::string::npos);
  EXPECT_EQ(JsonNumber(cell.out, "frequency_Hz"), 1e5);
  EXPECT_NEAR(JsonNumber(cell.out, "d_max"), 0.29, 0.01);
  EXPECT_EQ(JsonText(cell.out, "rs_ohm"), "null");

  TempDir dir;
  // This file has neither a loss column nor a frequency. The keys must still be there, as null, so
  // that a reader of the JSON finds the same shape for both kinds of file.
  WriteFile(dir.File("c.txt"), SolarCell(1, "[F]"));
  Cli plain = RunTool({"--analyze", dir.File("c.txt"), "--eps", "10", "--json"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(JsonText(plain.out, "model"), "\"parallel\"");
  EXPECT_EQ(JsonText(plain.out, "frequency_Hz"), "null");
  EXPECT_EQ(JsonText(plain.out, "d_max"), "null");
}

// The smallest Re Z of the solar cell's Cp and Rp at its header's 100 kHz,
// worked out row by row: Re Z = Rp / (1 + (ωCpRp)²).
double SmallestRealPartOfSolarCell() {
  std::ifstream in(TOMVELA_TEST_DATA "/measured/cigs-303K.txt");
  const double w = 2 * std::numbers::pi * 1e5;
  // Starting from infinity means that a file that cannot be opened, or holds no row of three
  // numbers, returns infinity. The caller's upper limit on the bound then stops the test.
  double smallest = INFINITY;
  for (std::string line; std::getline(in, line);) {
    double v = 0, cp = 0, rp = 0;
    // Heading and blank lines yield fewer than three numbers and are passed over. The columns are
    // taken in the order V, Cp, Rp, and every bias in the file counts, not only those in a fit
    // range.
    if (std::sscanf(line.c_str(), "%lf %lf %lf", &v, &cp, &rp) != 3) continue;
    const double x = w * cp * rp;
    smallest = std::min(smallest, rp / (1 + x * x));
  }
  return smallest;
}

// --rs auto removes the smallest Re Z and says so; an Rs beyond it is
// refused, naming the largest the data allow, which is then taken.
TEST(AnalyzeCli, SeriesResistanceIsEstimatedOrGuardedByTheData) {
  const double bound = SmallestRealPartOfSolarCell();
  // The limits give the runs below their meaning: 3000 Ω is sure to be more than the data allow,
  // and 1 Ω is sure to be less, so the refusal of 1 Ω with the series model can only come from the
  // combination.
  ASSERT_GT(bound, 1);
  ASSERT_LT(bound, 1000);
  const std::vector<std::string> cell = {
      "--lang", "en", "--analyze", TOMVELA_TEST_DATA "/measured/cigs-303K.txt", "--eps", "10"};
  const auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> arguments = cell;
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return RunTool(arguments);
  };
  Cli automatic = with({"--rs", "auto", "--json"});
  ASSERT_EQ(automatic.status, 0) << automatic.err;
  EXPECT_NEAR(JsonNumber(automatic.out, "rs_ohm") / bound, 1, 1e-9);
  EXPECT_EQ(JsonText(automatic.out, "rs_source"), "\"estimated\"");
  // Removing exactly the smallest Re Z leaves that row with a real part of zero. Rounding may put
  // it a hair below, and this must not be reported as a negative conductance.
  EXPECT_EQ(automatic.out.find("negative_conductance"), std::string::npos) << automatic.out;
  Cli text = with({"--rs", "auto"});
  EXPECT_NE(text.out.find("removed (the largest Rs the data allow: the smallest Re Z, an upper "
                          "bound on Rs)"),
            std::string::npos)
      << text.out;

  Cli refused = with({"--rs", "3000"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("cigs-303K.txt"), std::string::npos) << refused.err;
  const std::string at_most = "The data allow an Rs of at most ";
  const std::size_t found = refused.err.find(at_most);
  ASSERT_NE(found, std::string::npos) << refused.err;
  const std::string shown = refused.err.substr(found + at_most.size());
  const double allowed = std::stod(shown);
  // The printed figure must be rounded down, not to the nearest: a user who copies it must have it
  // accepted. It may fall short of the bound by no more than one part in 100,000.
  EXPECT_LE(allowed, bound);
  EXPECT_NEAR(allowed / bound, 1, 1e-5);
  // Passes on the very characters printed, up to the space after the number, rather than the
  // parsed value. Printing the double again could give other digits.
  Cli taken = with({"--rs", shown.substr(0, shown.find(' ')), "--json"});
  EXPECT_EQ(taken.status, 0) << taken.err;
  EXPECT_EQ(JsonText(taken.out, "rs_source"), "\"given\"");

  Cli series = with({"--rs", "1", "--model", "series"});
  EXPECT_EQ(series.status, 1);
  EXPECT_NE(series.err.find("cannot be used together"), std::string::npos) << series.err;
}

// In this file 1/C² rises with V, so the direction of the bias can be told from the slope alone.
// The cases check that naming it by option changes only the stated source, and that the type
// changes only the label of the density. N and Vbi stay the same throughout.
TEST(AnalyzeCli, BiasConventionAndTypeAreNamedInBothReports) {
  TempDir dir;
  WriteFile(dir.File("rev.txt"), ReverseRecordedSilicon());
  // The file gives no temperature or area, so both are passed. The temperature matters to the
  // result: Vbi is the intercept plus kT/q, and without those 0.026 V the check to 1e-6 would
  // fail.
  const std::vector<std::string> base = {"--lang",        "en",   "--analyze", dir.File("rev.txt"),
                                         "--eps",         "11.7", "--area",    "0.1",
                                         "--temperature", "300"};
  struct Case {
    std::vector<std::string> extra;
    std::string source, type, density_label;
  } cases[] = {
      {{}, "\"slope\"", "null", "Doping density N: "},
      {{"--bias", "reverse-positive", "--type", "p"},
       "\"option\"",
       "\"p\"",
       "Acceptor density N_A: "},
      {{"--type=n"}, "\"slope\"", "\"n\"", "Donor density N_D: "},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = base;
    arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
    Cli text = RunTool(arguments);
    // The text run comes first because --json is added to the same list. The two reports therefore
    // come from otherwise equal command lines.
    arguments.push_back("--json");
    Cli json = RunTool(arguments);
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NEAR(JsonNumber(json.out, "vbi_V"), 0.700, 1e-6);
    EXPECT_NEAR(JsonNumber(json.out, "nd_cm3") / 1e16, 1, 1e-6);
    EXPECT_EQ(JsonText(json.out, "bias_convention"), "\"reverse-positive\"");
    EXPECT_EQ(JsonText(json.out, "bias_convention_source"), c.source);
    EXPECT_EQ(JsonText(json.out, "doping_type"), c.type);
    EXPECT_EQ(json.out.find("extrapolated_vbi"), std::string::npos);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find(c.density_label), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Bias convention: reverse bias positive (reverse-positive)"),
              std::string::npos)
        << text.out;
  }
}

// These are faults in a value or in the data, which exit with 1. The range 0.01..0.1 V holds only
// the points at 0.05 and 0.1 V, one short of a line fit, and 3..4 V lies wholly past the last
// point. The areas 1e308 and 1e-300 are good numbers to the parser and have to be caught by a
// check of range.
TEST(AnalyzeCli, RefusalsExitOneWithAMessageAndWriteNothing) {
  TempDir dir;
  WriteFile(dir.File("cell.txt"), SolarCell(1, "[F]"));
  const std::string cell = dir.File("cell.txt"), out = dir.File("out.csv");
  struct Case {
    std::vector<std::string> arguments;
    std::string message;  // part of standard error
  } cases[] = {
      {{"--analyze", dir.File("missing.txt"), "--eps", "10"}, "missing.txt"},
      {{"--analyze", cell, "--eps", "abc"}, "'abc' は浮動小数点数ではありません."},
      {{"--analyze", cell, "--eps", "10", "--area", "1,5"}, "'1,5' は浮動小数点数ではありません."},
      {{"--analyze", cell, "--eps", "10", "--from", "x"}, "'x' は浮動小数点数ではありません."},
      {{"--analyze", cell}, "比誘電率がわかりません"},
      {{"--analyze", cell, "--eps", "0"}, "比誘電率が正しくありません"},
      {{"--analyze", cell, "--eps", "10", "--temperature", "-1"}, "温度が正しくありません"},
      {{"--analyze", cell, "--eps", "10", "--from", "3", "--to", "4"},
       "指定した電圧範囲に測定点がありません"},
      {{"--analyze", cell, "--eps", "10", "--from", "0.01", "--to", "0.1"}, "3 点未満"},
      {{"--analyze", cell, "--eps", "10", "--capacitance-column", "Cs"}, "'Cs'"},
      {{"--analyze", cell, "--eps", "10", "--area", "1e308"}, "電極面積が範囲外です"},
      {{"--analyze", cell, "--eps", "10", "--area", "1e-300"}, "電極面積が範囲外です"},
      {{"--analyze", cell, "--eps", "10", "--frequency", "-5"}, "測定周波数が正しくありません"},
      {{"--analyze", cell, "--eps", "10", "--rs", "x"}, "'x' は浮動小数点数ではありません."},
      {{"--analyze", cell, "--eps", "10", "--model", "series"},
       "並列容量を直列モデルに換算できません"},
  };
  for (Case& c : cases) {
    // Every case asks for an output file, so a run that opened it before finding the error would
    // leave a trace. The directory must still hold one entry, the measured file.
    c.arguments.insert(c.arguments.end(), {"--profile", out});
    Cli r = RunTool(c.arguments);
    EXPECT_EQ(r.status, 1) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(dir.EntryCount(), 1u) << c.message;
  }
}

// A command line that is wrong in itself exits with 2. The test makes no a.txt, so the message
// expected has to come from the options before any file is looked for. A profile window must be
// odd to have a middle point, which rules out 4, and 1 leaves no neighbours to take a slope from.
TEST(AnalyzeCli, UsageErrorsExitTwo) {
  struct Case {
    std::vector<std::string> arguments;
    std::string first_line;
  } cases[] = {
      {{"--analyze"}, "tomvela-cli: --analyze needs at least one file"},
      {{"--analyze", "a.txt", "--eps"}, "tomvela-cli: option --eps needs a value"},
      {{"--analyze", "a.txt", "--nd", "1"}, "tomvela-cli: unknown option: --nd"},
      {{"--analyze", "a.txt", "--bias", "up"},
       "tomvela-cli: invalid value for --bias: up (give one of forward-positive|reverse-positive)"},
      {{"--analyze", "a.txt", "--type=x"},
       "tomvela-cli: invalid value for --type: x (give one of n|p)"},
      {{"--analyze", "a.txt", "--model", "cs"},
       "tomvela-cli: invalid value for --model: cs (give one of parallel|series)"},
      {{"--analyze", "a.txt", "--rs"}, "tomvela-cli: option --rs needs a value"},
      {{"--analyze", "a.txt", "--profile", "x.csv", "--summary", "x.csv"},
       "tomvela-cli: --profile and --summary name the same file: x.csv"},
      {{"--analyze", "a.txt", "--json", "--summary", "-"},
       "tomvela-cli: --json and --summary both write to standard output"},
      {{"--analyze", "a.txt", "--profile", "-", "--json"},
       "tomvela-cli: --json and --profile both write to standard output"},
      {{"--analyze", "a.txt", "--profile-window", "4"},
       "tomvela-cli: --profile-window needs an odd number of points, 3 or more: 4"},
      {{"--analyze", "a.txt", "--profile-window", "1"},
       "tomvela-cli: --profile-window needs an odd number of points, 3 or more: 1"},
      {{"--analyze", "a.txt", "--profile-window", "x"},
       "tomvela-cli: --profile-window needs an odd number of points, 3 or more: x"},
      {{"--analyze", "a.txt", "--series", "time"},
       "tomvela-cli: invalid value for --series: time (give one of temperature|frequency)"},
      {{"--analyze", "a.txt", "--plot", "fig.jpg"},
       "tomvela-cli: The name for --plot must end in .png, .svg or .pdf: fig.jpg"},
      {{"--analyze", "a.txt", "--plot", "-"},
       "tomvela-cli: The name for --plot must end in .png, .svg or .pdf: -"},
      {{"--analyze", "a.txt", "--plot", "f.png", "--picture-size", "3x2"},
       "tomvela-cli: --picture-size takes WxHin or WxHpx, such as 3x2in or 900x600px"},
      {{"--analyze", "a.txt", "--area-sigma", "1"},
       "tomvela-cli: --area-sigma needs a number at least 0 and less than 1: 1"},
      {{"--analyze", "a.txt", "--area-sigma=-0.01"},
       "tomvela-cli: --area-sigma needs a number at least 0 and less than 1: -0.01"},
      {{"--analyze", "a.txt", "--area-sigma", "5%"},
       "tomvela-cli: --area-sigma needs a number at least 0 and less than 1: 5%"},
      {{"--analyze", "a.txt", "--eps-sigma", "1"},
       "tomvela-cli: --eps-sigma needs a number at least 0 and less than 1: 1"},
  };
  for (const Case& c : cases) {
    // The language goes first so that it is already known when a later argument is refused.
    std::vector<std::string> arguments = {"--lang", "en"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    Cli r = RunTool(arguments);
    EXPECT_EQ(r.status, 2);
    // Only the first line is compared; whatever follows it on standard error is left free to
    // change.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.first_line);
  }
}

// An output that is a measured file, or two outputs that are one file, is a
// usage error however it is spelt, found before anything is read or written.
TEST(AnalyzeCli, OutputsNamingAnInputOrEachOtherAreUsageErrors) {
  TempDir dir;
  const std::string cell = dir.File("m.txt");
  WriteFile(cell, SolarCell(1, "[F]"));
  // The directory has to exist for the names with sub/../ to resolve on disk.
  std::filesystem::create_directory(dir.File("sub"));
  std::filesystem::create_symlink(cell, dir.File("link.txt"));
  // A hard link is a path of its own that resolves to nothing else, so tidying up names cannot
  // reveal it. Only asking the file system whether both are one file does.
  std::filesystem::create_hard_link(cell, dir.File("hard.txt"));
  // Named .png because --plot refuses other endings first, and that error would hide the one
  // wanted here.
  std::filesystem::create_symlink(cell, dir.File("link.png"));
  const std::string p = dir.File("p.csv");
  // Links to p.csv, which is not made yet: writing through them makes it.
  std::filesystem::create_symlink(p, dir.File("to-p.csv"));
  // A relative target counts from the directory of the link, not from the working directory.
  // Taking it from the working directory would miss that it leads to p.csv.
  std::filesystem::create_symlink("p.csv", dir.File("sub/../to-p-relative.csv"));
  struct Case {
    std::vector<std::string> outputs;
    std::string message;
  } cases[] = {
      {{"--profile", p, "--summary", dir.File("to-p.csv")},
       "--profile and --summary name the same file"},
      {{"--summary", dir.File("to-p-relative.csv"), "--profile", p},
       "--profile and --summary name the same file"},
      {{"--profile", cell}, "--profile names a measured file"},
      {{"--summary", dir.path().string() + "/./m.txt"}, "--summary names a measured file"},
      {{"--profile", dir.File("sub/../m.txt")}, "--profile names a measured file"},
      {{"--profile", dir.File("link.txt")}, "--profile names a measured file"},
      {{"--summary", dir.File("hard.txt")}, "--summary names a measured file"},
      {{"--profile", p, "--summary", dir.path().string() + "/./p.csv"},
       "--profile and --summary name the same file"},
      {{"--profile", p, "--summary", dir.File("sub/../p.csv")},
       "--profile and --summary name the same file"},
      {{"--plot", dir.File("link.png")}, "--plot names a measured file"},
      {{"--summary", dir.File("s.png"), "--plot", dir.File("sub/../s.png")},
       "--summary and --plot name the same file"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"--lang", "en", "--analyze", cell, "--eps", "10"};
    arguments.insert(arguments.end(), c.outputs.begin(), c.outputs.end());
    const Cli r = RunTool(arguments);
    EXPECT_EQ(r.status, 2) << c.outputs.back();
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // SolarCell gives the same text on every call, so a fresh copy serves to show that the
    // measured file was left untouched. The next check shows that the other output was not created
    // either, not even through one of the links.
    EXPECT_EQ(ReadFile(cell), SolarCell(1, "[F]"));
    EXPECT_FALSE(std::filesystem::exists(p));
  }
  // Two outputs that both exist and are linked: the same file on disk.
  WriteFile(p, "old");
  std::filesystem::create_symlink(p, dir.File("p-link.csv"));
  const Cli linked = RunTool({"--lang", "en", "--analyze", cell, "--eps", "10", "--profile", p,
                              "--summary", dir.File("p-link.csv")});
  EXPECT_EQ(linked.status, 2);
  // The old text shows that the clash was found before the output was opened, since opening it for
  // writing would already have emptied it.
  EXPECT_EQ(ReadFile(p), "old");
}

// A batch goes on past a file that cannot be analysed: every mode reports the
// good files, gives the bad one its own entry, says why on standard error,
// and exits with 1.
TEST(AnalyzeCli, BatchReportsEveryFileAndMarksTheFailedOnes) {
  TempDir dir;
  const std::string good = dir.File("good.txt"), empty = dir.File("empty.txt"),
                    flat = dir.File("flat.txt"), missing = dir.File("missing.txt");
  WriteFile(good, SolarCell(1, "[F]"));
  WriteFile(empty, "");
  // Readable, but with all three rows at 1 V, so no slope exists. This gives a failure in the
  // analysis, against the empty file's failure in reading, and the JSON must tell the two apart by
  // code.
  WriteFile(flat, "Cell Area (cm²) \t0.57\nV,C\n1,1e-10\n1,1.2e-10\n1,1.5e-10\n");
  const std::string empty_text = "File " + empty + " is empty";
  const std::string flat_text =
      "File " + flat + " (sweep 1): Cannot fit a line: all voltages in the range are equal";
  // A failed file takes the form each output allows: an error object in the JSON, the word failed
  // in the sweep column with the later cells empty in the summary, and a comment line in the
  // profile, where a row would be taken for data.
  struct Case {
    std::vector<std::string> mode;
    std::vector<std::string> in_output;  // in this order
  } cases[] = {
      {{},
       {"File: " + empty, "  Error: " + empty_text + ".", "File: " + good,
        "Doping density N: ", "File: " + flat, "  Error: " + flat_text}},
      {{"--json"},
       {"{\"files\":[{\"file\":\"" + empty + "\",\"error\":{\"code\":\"read_failed\",\"text\":\"" +
            empty_text + "\"}},{\"file\":\"" + good + "\",\"eps\":10,",
        "\"curves\":[{\"sweep\":1,",
        "{\"file\":\"" + flat + "\",\"error\":{\"code\":\"analysis_failed\",\"text\":\"" +
            flat_text}},
      {{"--summary", "-"},
       {"file,sweep,", "\n" + empty + ",failed,,,,,,,,,,,,,,,,,,,,,\n" + good + ",1,303,",
        "\n" + flat + ",failed,,,,,,,,,,,,,,,,,,,,,\n"}},
      {{"--profile", "-"},
       {"V,W_um,N_cm3,debye_shallow\n# " + empty + ": " + empty_text + ".\n# " + good +
            " sweep 1\n0,",
        "# " + flat + ": " + flat_text}},
  };
  for (const Case& c : cases) {
    // The good file stands between bad ones. Stopping at the first failure would lose it, and
    // stopping after it would lose the entries of the last two.
    std::vector<std::string> arguments = {"--lang", "en",    "--analyze", empty, good,
                                          flat,     missing, "--eps",     "10"};
    arguments.insert(arguments.end(), c.mode.begin(), c.mode.end());
    const Cli r = RunTool(arguments);
    SCOPED_TRACE(c.mode.empty() ? "text" : c.mode[0]);
    EXPECT_EQ(r.status, 1);
    std::size_t at = 0;
    for (const std::string& part : c.in_output) {
      // Searching on from the last match checks that the entries keep the order of the command
      // line.
      at = r.out.find(part, at);
      ASSERT_NE(at, std::string::npos) << part << "\nin\n" << r.out;
    }
    EXPECT_NE(r.out.find(missing), std::string::npos) << "each file has its entry";
    for (const std::string& message : {empty_text, flat_text, "File " + missing + " not found"}) {
      // The reasons go to standard error in every mode, also when standard output already carries
      // them in its table or JSON.
      EXPECT_NE(r.err.find(message + ".\n"), std::string::npos) << r.err;
    }
  }
}

// Whether bytes are UTF-8 by the standard's table of well-formed sequences
// (Unicode, table 3-7): the lead byte's range, then the second byte's.
bool WellFormedUtf8(const std::string& text) {
  struct Form {
    unsigned lead_low, lead_high, length, second_low, second_high;
  };
  static constexpr Form kForms[] = {
      {0x00, 0x7F, 1, 0, 0},       {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
      {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF},
      {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
  };
  // Past the end this gives 0, which lies outside every range for a second or later byte. A
  // sequence cut off by the end of the text therefore fails the ordinary range checks, with no
  // test of length.
  const auto byte = [&](std::size_t k) {
    return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u;
  };
  for (std::size_t i = 0; i < text.size();) {
    const Form* form = nullptr;
    // The lead ranges do not overlap, so at most one row fits. A byte that no row covers, such as
    // a continuation byte on its own, leaves form null and the text is refused.
    for (const Form& f : kForms) {
      if (byte(i) >= f.lead_low && byte(i) <= f.lead_high) form = &f;
    }
    if (!form) return false;
    // For instance E9 followed by a full stop, as in the first file name of the next test: E9
    // calls for three bytes, but 0x2E is below 0x80, so the text is not well formed.
    if (form->length > 1 && (byte(i + 1) < form->second_low || byte(i + 1) > form->second_high))
      return false;
    for (std::size_t k = 2; k < form->length; ++k) {
      if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return false;
    }
    i += form->length;
  }
  return true;
}

// A name in Latin-1 or Shift-JIS still gives UTF-8 JSON: Shift-JIS decoded,
// what decodes as nothing shown as U+FFFD; quotes and controls escaped.
TEST(AnalyzeCli, JsonIsUtf8WhateverTheFileNames) {
  TempDir dir;
  struct Case {
    std::string name;     // the bytes on disk
    std::string in_json;  // the name as the JSON writes it
  } cases[] = {
      {"caf\xE9.txt", "caf\xEF\xBF\xBD.txt"},
      {"\x91\xAA\x92\xE8.txt", "\xE6\xB8\xAC\xE5\xAE\x9A.txt"},  // 測定
      {"\xE6\xB8\xAC\xE5\xAE\x9A-2.txt", "\xE6\xB8\xAC\xE5\xAE\x9A-2.txt"},
      {"q\"b\\s\x01.txt", "q\\\"b\\\\s\\u0001.txt"},
  };
  // All the names go into one run, so a single badly written name spoils the check of the whole
  // output. The third name is UTF-8 already and must come through unchanged, not be decoded a
  // second time as Shift-JIS.
  std::vector<std::string> arguments = {"--analyze"};
  for (const Case& c : cases) {
    WriteFile(dir.File(c.name), SolarCell(1, "[F]"));
    arguments.push_back(dir.File(c.name));
  }
  arguments.insert(arguments.end(), {"--eps", "10", "--json"});
  const Cli r = RunTool(arguments);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(WellFormedUtf8(r.out));
  for (const Case& c : cases) {
    EXPECT_NE(r.out.find("{\"file\":\"" + dir.path().string() + "/" + c.in_json + "\","),
              std::string::npos)
        << c.in_json;
  }
}

// A name becomes one CSV cell: quoted as RFC 4180 says, a formula made
// inert with a leading ', a number left a number; in the profile's comment
// lines a line end cannot start a row.
TEST(AnalyzeCli, FileNamesAreSafeCsvCells) {
  TempDir dir;
  struct Case {
    std::string name;
    std::string cell;     // in the summary
    std::string comment;  // in the profile
  } cases[] = {
      {"a,b.txt", "\"a,b.txt\"", "# a,b.txt sweep 1\n"},
      {"say \"hi\".txt", "\"say \"\"hi\"\".txt\"", "# say \"hi\".txt sweep 1\n"},
      {"line\nbreak.txt", "\"line\nbreak.txt\"", "# line\\nbreak.txt sweep 1\n"},
      {"=1+2.txt", "'=1+2.txt", "# =1+2.txt sweep 1\n"},
      {"+x.txt", "'+x.txt", "# +x.txt sweep 1\n"},
      {"-x.txt", "'-x.txt", "# -x.txt sweep 1\n"},
      {"@x.txt", "'@x.txt", "# @x.txt sweep 1\n"},
      {"\tx.txt", "'\tx.txt", "# \tx.txt sweep 1\n"},
      {"\rx.txt", "\"'\rx.txt\"", "# \\rx.txt sweep 1\n"},
      {"-1.5", "-1.5", "# -1.5 sweep 1\n"},
      {"plain.txt", "plain.txt", "# plain.txt sweep 1\n"},
  };
  std::vector<std::string> arguments = {"--analyze"};
  for (const Case& c : cases) {
    WriteFile(dir.File(c.name), SolarCell(1, "[F]"));
    arguments.push_back(c.name);
  }
  arguments.insert(arguments.end(), {"--eps", "10", "--summary", "s.csv", "--profile", "p.csv"});
  const std::filesystem::path was = std::filesystem::current_path();
  // The run takes place inside the directory so that the files can be given by bare name. With a
  // full path the cell would begin with a slash, and the leading =, +, - or @ would never be put
  // to the test.
  std::filesystem::current_path(dir.path());
  const Cli r = RunTool(arguments);
  const std::string summary = ReadFile("s.csv"), profile = ReadFile("p.csv");
  // Restored before the first ASSERT, since a failed one returns from the test at once and would
  // leave the tests after it in the wrong directory.
  std::filesystem::current_path(was);
  ASSERT_EQ(r.status, 0) << r.err;
  for (const Case& c : cases) {
    EXPECT_NE(summary.find("\n" + c.cell + ",1,303,"), std::string::npos) << c.cell << summary;
    EXPECT_NE(profile.find("\n" + c.comment), std::string::npos) << c.comment;
  }
  // Rows: the header, then one per file, a line end inside quotes only.
  EXPECT_EQ(std::count(summary.begin(), summary.end(), '\n'), 1 + std::size(cases) + 1);
  // A row is counted by the line end before it, so the heading, which has none, is left out, and
  // so are comment lines by their #. The end of the text is treated as a # to keep the last line
  // end from counting. Eleven files give 99 rows; a raw line end in a file name would add one
  // more.
  std::size_t rows = 0;
  for (std::size_t at = 0; (at = profile.find('\n', at)) != std::string::npos; ++at) {
    const char next = at + 1 < profile.size() ? profile[at + 1] : '#';
    if (next != '#') ++rows;
  }
  EXPECT_EQ(rows, std::size(cases) * 9) << "nine points a file";
}

// Whether text holds Japanese: kana, CJK punctuation and ideographs
// (U+3000..U+9FFF, lead bytes E3..E9 in UTF-8) or full-width forms (EF BC, EF BD).
bool HasJapanese(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Scanning byte by byte is enough in UTF-8: continuation bytes lie in 80..BF, so a byte in
    // this range is a lead byte. Signs the English report does use, such as ε and ², have lower
    // lead bytes and pass.
    if (byte >= 0xE3 && byte <= 0xE9) return true;
    // The mask drops the lowest bit, so BC and BD both compare equal to BC. The length is checked
    // first because the lead byte may be the last one in the text.
    if (byte == 0xEF && i + 1 < text.size() &&
        (static_cast<unsigned char>(text[i + 1]) & 0xFE) == 0xBC) {
      return true;
    }
  }
  return false;
}

// Covers errors in the command line, in finding a file, in its values and in the fit, since each
// has its own wording and its own way of naming the file or sweep. The exit code must not depend
// on the language.
TEST(AnalyzeCli, MessagesFollowTheLanguage) {
  TempDir dir;
  WriteFile(dir.File("cell.txt"), SolarCell(1, "[F]"));
  const std::string cell = dir.File("cell.txt"), missing = dir.File("missing.txt");
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string japanese, english;  // the first line of standard error holds it
  } cases[] = {
      {{"--analyze"},
       2,
       "--analyze には 1 つ以上のファイルを指定して下さい",
       "--analyze needs at least one file"},
      {{"--analyze", cell, "--bogus"},
       2,
       "不明なオプションです: --bogus",
       "unknown option: --bogus"},
      {{"--analyze", missing},
       1,
       "ファイル " + missing + " が見つかりません",
       "File " + missing + " not found"},
      {{"--analyze", cell, "--eps", "0"},
       1,
       "ファイル " + cell + ": 比誘電率が正しくありません",
       "File " + cell + ": The relative permittivity is not valid"},
      {{"--analyze", cell, "--eps", "10", "--from", "3", "--to", "4"},
       1,
       "ファイル " + cell + " (掃引 1): 指定した電圧範囲に測定点がありません",
       "File " + cell + " (sweep 1): No points in the given voltage range"},
  };
  for (const Case& c : cases) {
    for (const auto& [language, message] : {std::pair{"ja", c.japanese}, {"en", c.english}}) {
      std::vector<std::string> arguments = c.arguments;
      arguments.insert(arguments.begin(), {"--lang", language});
      const Cli r = RunTool(arguments);
      EXPECT_EQ(r.status, c.status) << message;
      // Looks for the message within the first line, not at its start, because some lines open
      // with the name of the program.
      EXPECT_NE(r.err.substr(0, r.err.find('\n')).find(message), std::string::npos) << r.err;
    }
  }
}

// A table without a header, a repeated voltage and a row left out, so the
// report carries notes, warnings and the columns' made-up names too.
TEST(AnalyzeCli, EnglishReportAndJsonHaveNoJapanese) {
  TempDir dir;
  // Ten rows become eight points: the row at 0.15 V is dropped for its negative capacitance, and
  // the two at 0.05 V are averaged into one. The lines expected at the end of the test rest on
  // these counts.
  WriteFile(dir.File("plain.txt"),
            "0 3.417e-8\n0.05 3.612e-8\n0.05 3.612e-8\n0.1 3.834e-8\n0.15 -1\n0.2 4.385e-8\n"
            "0.25 4.754e-8\n0.3 5.259e-8\n0.35 6.015e-8\n0.4 7.208e-8\n");
  const std::vector<std::vector<std::string>> runs = {
      {"--analyze", dir.File("plain.txt"), "--eps", "Si", "--area", "57", "--nc", "2.8e19"},
      {"--analyze", TOMVELA_TEST_DATA "/measured/bpw34-1.csv", "--eps", "11.9", "--area", "7.02",
       "--nc", "2.8e19", "--temperature", "300"},
  };
  for (const std::vector<std::string>& run : runs) {
    std::vector<std::string> english = run;
    english.insert(english.end(), {"--lang", "en"});
    const Cli en = RunTool(english);
    ASSERT_EQ(en.status, 0) << en.err;
    std::string shown = en.out;  // less the file names
    // The paths are the user's own and may hold Japanese whatever the language, so every mention
    // is cut out before the check. Each pass shortens the text, so the loop ends.
    for (std::size_t at; (at = shown.find(run[1])) != std::string::npos;) {
      shown.erase(at, run[1].size());
    }
    EXPECT_FALSE(HasJapanese(shown)) << shown;
    EXPECT_NE(shown.find("Relative permittivity εs: 11."), std::string::npos) << shown;
    EXPECT_NE(shown.find("Fit range: "), std::string::npos) << shown;

    std::vector<std::string> json_en = english;
    json_en.push_back("--json");
    const Cli from_en = RunTool(json_en);
    ASSERT_EQ(from_en.status, 0) << from_en.err;
    // The JSON's texts follow the language as the text report's do.
    std::string json = from_en.out;
    for (std::size_t at; (at = json.find(run[1])) != std::string::npos;) json.erase(at, run[1].size());
    EXPECT_FALSE(HasJapanese(json)) << json;
  }
  const Cli plain =
      RunTool({"--analyze", dir.File("plain.txt"), "--eps", "Si", "--area", "57", "--lang", "en"});
  // Finding no Japanese would also hold for a report that dropped its notes. These lines show that
  // the notes and the warning are there and are in English.
  for (const char* line :
       {"Sweep 1 (column 1, column 2): 8 points",
        "Note: No header: column 1 taken as the voltage, column 2 as the capacitance",
        "Warning: Skipped rows whose capacitance is 0 or less, or not finite (1)",
        "Note: Points at the same voltage averaged into one (1 points)"}) {
    EXPECT_NE(plain.out.find(line), std::string::npos) << line << "\n" << plain.out;
  }
}

}  // namespace
}  // namespace tomvela::cli
