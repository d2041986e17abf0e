// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The summary table of analysed curves, one row per curve: its columns (the
// quantity, its name, its unit, how its cell is written) are defined here
// once, and every table of them (tomvela-cli --summary, the analysis
// window's table, its Copy and its CSV) chooses its columns from them in its
// order and says how its header, fields and values that are not finite go.
//
// Each column has a name for programs and one for people:
//   KeyHeader(kDensity)   -> "nd_cm3"      LabelHeader(kDensity)   -> "Nd [cm⁻³]"
//   KeyHeader(kFile)      -> "file"        LabelHeader(kVbiSigma)  -> "σVbi [V]"
// A row of kOptionSummary (cigs, sweep 1, 303 K, fitted over 9 points):
//   "cigs.txt,1,303,0,0.4,2.647...e+16,...,9\n"
// The same curve in kCopySummary: "cigs.txt\t1\t303\t0\t0.4\t9\t2.647...e+16\t...\n"

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/analysis/analysis.h"

namespace tomvela::analysis {

enum class SummaryColumn {
  kFile,
  kSweep,
  kTemperature,   // empty when unknown
  kFrom,          // the first fitted point's voltage, also for an automatic range
  kTo,            // the last fitted point's voltage
  kPoints,        // fitted
  kDensity,       // Nd
  kDensitySigma,  // its standard error
  kIntercept,     // V0, the fitted line's voltage intercept
  kVbi,
  kVbiSigma,
  kR2,
};

// Significant digits of the column's value where people read it (the
// analysis window); 0 for the columns that are not rounded numbers or are
// shown with their σ (Vbi).
//   ShownDigits(kDensity) -> 4   ShownDigits(kR2) -> 6   ShownDigits(kFile) -> 0
int ShownDigits(SummaryColumn column);

std::string KeyHeader(SummaryColumn column);
std::string LabelHeader(SummaryColumn column);

// One analysed curve.
struct SummaryCurve {
  std::string_view file;
  int sweep = 1;
  std::optional<double> temperature_k;
  const CurveAnalysis& analysis;
};

// The column's value for the curve; empty for the file and an unknown
// temperature.
std::optional<double> SummaryValue(SummaryColumn column, const SummaryCurve& curve);

// How a table is written. Integers (sweep, points) are written in full,
// numbers as their shortest round-trip text; the file through file_cell.
struct SummaryLayout {
  std::span<const SummaryColumn> columns;
  enum class Header { kKeys, kLabels } header;
  char separator;
  std::string (*file_cell)(std::string_view file, char separator);
  enum class NotFinite { kRefused, kEmptyCell } not_finite;  // kRefused: throws Error
};

// tomvela-cli --summary: key headers, commas, the file a safe CSV cell
// (csv_cell.h, CsvCell), a value that is not finite refused.
extern const SummaryLayout kOptionSummary;
// The analysis window's Copy (separator '\t') and CSV (','): label headers,
// the file quoted as needed (QuotedField), a value that is not finite an
// empty cell.
SummaryLayout CopySummary(char separator);

// "a,b,...\n"
std::string SummaryHeaderLine(const SummaryLayout& layout);
std::string SummaryRowLine(const SummaryCurve& curve, const SummaryLayout& layout);
// A file that could not be analysed: "<file>,failed" and the other cells
// empty.
std::string SummaryFailedLine(std::string_view file, const SummaryLayout& layout);

}  // namespace tomvela::analysis
