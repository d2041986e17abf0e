// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The summary table of analysed curves, one row per curve, defined here once:
// tomvela-cli --summary, the analysis window's CSV (both separated by commas)
// and its Copy (by tabs) write the same columns in the same order under the
// same ASCII headers, with the same cells:
//   file,sweep,temperature_K,frequency_Hz,from_V,to_V,points,nd_cm3,
//   nd_sigma_cm3,nd_sigma_area_cm3,nd_sigma_eps_cm3,w_from_um,w_to_um,
//   nd_profile_min_cm3,nd_profile_max_cm3,intercept_V,intercept_sigma_V,
//   vbi_V,vbi_sigma_V,r2,doping_type,bias_convention,warnings
// nd_sigma_cm3 is the fit's statistical σ; the area's and es's shares are
// density_uncertainty.h's; the depth of the range and N(W)'s smallest and
// largest value over it are depth_budget.h's. The JSON report writes N's
// budget (BudgetColumns) under the same keys.
// Numbers are written in full (the shortest text that reads back to the same
// double); counts as integers; doping_type "n",
// "p" or empty, bias_convention "forward-positive" or "reverse-positive",
// warnings the codes joined by ";". A value the curve does not have (an
// unknown T or frequency, no area σ) is an empty cell, and so is a value
// that is not finite: the fit refuses such results, so none reaches a real
// table, and a batch's table is not lost for one cell. The file is a safe
// cell (csv_cell.h, CsvCell, with the table's separator): quoted as needed,
// a formula neutralised.
//   cigs.txt, sweep 1, 303 K, fitted 0..0.4 V over 9 points, no warning:
//   "cigs.txt,1,303,,0,0.4,9,2.647...e+16,...,,forward-positive,\n"
// The window's on-screen table picks some of the columns, under the labels
// for people and rounded (LabelHeader, ShownDigits).
//   KeyHeader(kDensity) -> "nd_cm3"     LabelHeader(kDensity)  -> "N [cm⁻³]"
//   KeyHeader(kFile)    -> "file"       LabelHeader(kVbiSigma) -> "σVbi [V]"

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/analysis/analysis.h"

namespace tomvela::analysis {

enum class SummaryColumn {
  kFile,
  kSweep,
  kTemperature,       // empty when unknown
  kFrequency,         // the test signal's; empty when unknown
  kFrom,              // the first fitted point's voltage, also for an automatic range
  kTo,                // the last fitted point's voltage
  kPoints,            // fitted
  kDensity,           // N
  kDensitySigma,      // the fit's statistical σ
  kDensitySigmaArea,  // 2 f N; empty without f or for C per area
  kDensitySigmaEps,   // f N; empty without f
  kDepthFrom,         // the range's shallowest W [µm]
  kDepthTo,           // the range's deepest W [µm]
  kProfileMin,        // the smallest N(W) over the range; empty when none is finite
  kProfileMax,        // the largest
  kIntercept,         // V0, the fitted line's voltage intercept
  kInterceptSigma,
  kVbi,
  kVbiSigma,
  kR2,
  kDopingType,      // "n", "p" or empty
  kBiasConvention,  // "forward-positive" or "reverse-positive"
  kWarnings,        // the codes joined by ";"
};

// Every column, in the tables' order.
std::span<const SummaryColumn> SummaryColumns();
// N's budget beside its statistical σ, in the tables' order: the area's and
// es's shares, the depth of the range and N(W) over it.
//   -> kDensitySigmaArea, kDensitySigmaEps, kDepthFrom, kDepthTo, kProfileMin, kProfileMax
std::span<const SummaryColumn> BudgetColumns();

inline constexpr char kCsvSeparator = ',';
inline constexpr char kTsvSeparator = '\t';

// Significant digits of the column's value where people read it (the
// analysis window); 0 for the columns that are not rounded numbers or are
// shown with their σ (Vbi).
//   ShownDigits(kDensity) -> 4   ShownDigits(kR2) -> 6   ShownDigits(kFile) -> 0
int ShownDigits(SummaryColumn column);

std::string KeyHeader(SummaryColumn column);
std::string LabelHeader(SummaryColumn column);

// One analysed curve and the facts of its file that the table shows.
struct SummaryCurve {
  std::string_view file;
  int sweep = 1;
  std::optional<double> temperature_k;
  std::optional<double> frequency_hz;
  std::optional<DopingType> doping_type;
  const CurveAnalysis& analysis;
};

// The column's value for the curve; empty for the columns of texts and for a
// value the curve does not have.
std::optional<double> SummaryValue(SummaryColumn column, const SummaryCurve& curve);
// The column's cell as the tables write it (the file as it is, unquoted).
//   kBiasConvention -> "reverse-positive"   kWarnings -> "non_uniform;extrapolated_vbi"
std::string SummaryText(SummaryColumn column, const SummaryCurve& curve);

// "file,sweep,...\n" with the separator.
std::string SummaryHeaderLine(char separator);
std::string SummaryRowLine(const SummaryCurve& curve, char separator);
// A file that could not be analysed: "<file>,failed" and the other cells
// empty.
std::string SummaryFailedLine(std::string_view file, char separator);

}  // namespace tomvela::analysis
