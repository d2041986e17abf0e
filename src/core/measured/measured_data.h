// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Measured C-V data as read from a file: an instrument's export or one of
// this program's own data files. The reader (measured_file_reader.h) fills
// these; the analysis (mott_schottky.h, doping_profile.h) takes them.
//
//   cigs-303K.txt (tab text, "Cell Area (cm²) 0.57", "Temperature [K]: 303")
//     -> kind kDelimitedText, facts {area_mm2 57, temperature_k 303,
//        frequency_hz 1e5}, one curve {voltage_column "Voltage",
//        capacitance_column "Capacitance", capacitance in F}
//   bpw34-1.csv (DataName/DataValue blocks, Vanode, Cp, G)
//     -> kind kParameterAnalyser, two curves (sweeps 1 and 2), Cp in F

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/measured/note.h"

namespace tomvela::analysis {

enum class FileKind {
  kOwnDataFile,        // a C-V or 1/C²-V data file this program saved
  kDelimitedText,      // columns separated by tabs, commas, semicolons or blanks
  kParameterAnalyser,  // DataName / DataValue blocks, one block per sweep
};

// What a curve's columns hold, as the instrument measured it: a capacitance
// of the parallel (Cp) or series (Cs) model, alone or with its loss, or an
// impedance. A column named C, Capacitance or Cap counts as Cp, the
// instruments' default, unless an Rs stands beside it. The analysis turns
// each into the capacitance it fits (core/analysis/impedance.h).
enum class ImpedanceForm {
  kCp,      // capacitance: Cp (dissipation may hold D)
  kCs,      // capacitance: Cs alone
  kCpG,     // capacitance Cp, partner G [S]
  kCpRp,    // capacitance Cp, partner Rp [Ω]
  kCpD,     // capacitance Cp, dissipation D
  kCsRs,    // capacitance Cs, partner Rs [Ω]
  kCsD,     // capacitance Cs, dissipation D
  kZTheta,  // impedance |Z| [Ω], partner θ [rad]
  kZReIm,   // impedance Z′ [Ω], partner Z″ [Ω]
};

// What a sweep steps: the bias (a C-V curve) or the test frequency (a C-f
// spectrum, whose bias stays put: its voltage holds that bias at every row).
enum class SweepVariable { kVoltage, kFrequency };

// One sweep, in the file's order (not sorted, duplicates kept).
struct MeasuredCurve {
  int sweep = 1;
  SweepVariable sweep_variable = SweepVariable::kVoltage;  // 1, 2, ... in the file's order
  ImpedanceForm form = ImpedanceForm::kCp;
  std::vector<double> voltage;      // applied bias V [V], forward positive
  std::vector<double> capacitance;  // C [F], or [F/m²] when per_area; empty for kZTheta, kZReIm
  std::vector<double> dissipation;  // D per point; empty when the file has none
  std::vector<double> impedance;    // |Z| or Z′ [Ω] for kZTheta, kZReIm; else empty
  std::vector<double> partner;      // G, Rp, Rs, θ or Z″ as the form says; else empty
  std::vector<double> frequency;    // f [Hz] per point from a column; empty when none
  // The sweep's own temperature [K] from a temperature column, when the
  // file's column holds several and this sweep's rows one (temperature_column.h).
  std::optional<double> temperature_k;
  bool per_area = false;            // capacitance is per unit area (e.g. "F/cm2")
  std::string voltage_column;       // the header's names of the columns used
  std::string capacitance_column;   //   e.g. "Vanode", "Cp" ("Z" for an impedance)
  std::string partner_column;       //   e.g. "G"; "" when none
  bool angle_unit_known = true;     // false while a θ without a unit waits (phase_angle.h)
  std::size_t rejected_rows = 0;    // rows dropped: C <= 0, or a value not finite
};

// What a file states about its measurement; empty where it says nothing.
struct FileFacts {
  std::optional<double> area_mm2;
  std::optional<double> temperature_k;
  std::optional<double> frequency_hz;
  std::optional<double> bias_v;                 // a C-f file's DC bias ("Bias: OFF" is 0 V)
  std::optional<double> permittivity;           // es: our own data files only
  std::optional<double> donor_density_cm3;      // our own data files: the model's Nd
  std::optional<double> diffusion_potential_v;  // our own data files: the model's Vd
};

struct MeasuredFile {
  FileKind kind = FileKind::kDelimitedText;
  FileFacts facts;
  std::vector<MeasuredCurve> curves;  // at least one, each with at least one point
  std::vector<Note> notes;            // what the reader chose, for the report
};

// What the user says when a file's header does not say it. Empty: found from
// the header by name, and farads when no unit is given.
struct ColumnChoice {
  std::string voltage;           // a header name, e.g. "Vbias"
  std::string capacitance;       // e.g. "Cs"
  std::string capacitance_unit;  // "F", "pF", "nF", "uF", "F/cm2", "nF/cm2", ...
};

}  // namespace tomvela::analysis
