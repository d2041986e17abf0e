// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/summary_table.h"

#include <cmath>

#include "core/files/files.h"
#include "core/text/text.h"

namespace tomvela::analysis {
namespace {

// Turns analysed curves into a table with one line per curve, the same columns in the header, in
// normal rows and in the rows of failed files. One table of texts gives each column its names,
// units and digits, and another array fixes which columns are written and in what order.
// SummaryValue fetches the numbers and SummaryText the words, and Cell chooses between them and
// makes the text that goes between separators. Numbers in the lines are written in full; the shown
// digits are only handed out through ShownDigits.
struct ColumnText {
  SummaryColumn column;
  std::string_view key;       // for programs, ASCII
  std::string_view key_unit;  // "" when the quantity has none
  std::string_view symbol;    // for people
  std::string_view unit;
  int shown_digits;
};

// In SummaryColumn's order, which is the tables' order.
constexpr ColumnText kColumnTexts[] = {
    {SummaryColumn::kFile, "file", "", "file", "", 0},
    {SummaryColumn::kSweep, "sweep", "", "sweep", "", 0},
    {SummaryColumn::kTemperature, "temperature", "K", "T", "K", 0},
    {SummaryColumn::kFrequency, "frequency", "Hz", "f", "Hz", 0},
    {SummaryColumn::kFrom, "from", "V", "from", "V", 0},
    {SummaryColumn::kTo, "to", "V", "to", "V", 0},
    {SummaryColumn::kPoints, "points", "", "points", "", 0},
    {SummaryColumn::kDensity, "nd", "cm3", "N", "cm⁻³", 4},
    {SummaryColumn::kDensitySigma, "nd_sigma", "cm3", "σN", "cm⁻³", 2},
    {SummaryColumn::kDensitySigmaArea, "nd_sigma_area", "cm3", "σN area", "cm⁻³", 2},
    {SummaryColumn::kDensitySigmaEps, "nd_sigma_eps", "cm3", "σN εs", "cm⁻³", 2},
    {SummaryColumn::kDepthFrom, "w_from", "um", "W from", "µm", 4},
    {SummaryColumn::kDepthTo, "w_to", "um", "W to", "µm", 4},
    {SummaryColumn::kProfileMin, "nd_profile_min", "cm3", "N(W) min", "cm⁻³", 4},
    {SummaryColumn::kProfileMax, "nd_profile_max", "cm3", "N(W) max", "cm⁻³", 4},
    {SummaryColumn::kIntercept, "intercept", "V", "V0", "V", 4},
    {SummaryColumn::kInterceptSigma, "intercept_sigma", "V", "σV0", "V", 2},
    {SummaryColumn::kVbi, "vbi", "V", "Vbi", "V", 0},  // shown with its σ
    {SummaryColumn::kVbiSigma, "vbi_sigma", "V", "σVbi", "V", 0},
    {SummaryColumn::kR2, "r2", "", "R²", "", 6},
    {SummaryColumn::kDopingType, "doping_type", "", "type", "", 0},
    {SummaryColumn::kBiasConvention, "bias_convention", "", "convention", "", 0},
    {SummaryColumn::kWarnings, "warnings", "", "warnings", "", 0},
};

// Header and rows both walk this array, so a column added here appears in both. SummaryFailedLine
// relies on the file being first and on there being at least two columns.
constexpr SummaryColumn kColumns[] = {SummaryColumn::kFile,
                                      SummaryColumn::kSweep,
                                      SummaryColumn::kTemperature,
                                      SummaryColumn::kFrequency,
                                      SummaryColumn::kFrom,
                                      SummaryColumn::kTo,
                                      SummaryColumn::kPoints,
                                      SummaryColumn::kDensity,
                                      SummaryColumn::kDensitySigma,
                                      SummaryColumn::kDensitySigmaArea,
                                      SummaryColumn::kDensitySigmaEps,
                                      SummaryColumn::kDepthFrom,
                                      SummaryColumn::kDepthTo,
                                      SummaryColumn::kProfileMin,
                                      SummaryColumn::kProfileMax,
                                      SummaryColumn::kIntercept,
                                      SummaryColumn::kInterceptSigma,
                                      SummaryColumn::kVbi,
                                      SummaryColumn::kVbiSigma,
                                      SummaryColumn::kR2,
                                      SummaryColumn::kDopingType,
                                      SummaryColumn::kBiasConvention,
                                      SummaryColumn::kWarnings};

// A subset of the columns above, handed out by BudgetColumns; the written lines contain these
// columns whether or not a caller asks for the subset.
constexpr SummaryColumn kBudgetColumns[] = {
    SummaryColumn::kDensitySigmaArea, SummaryColumn::kDensitySigmaEps, SummaryColumn::kDepthFrom,
    SummaryColumn::kDepthTo,          SummaryColumn::kProfileMin,      SummaryColumn::kProfileMax};

// The enumerator's value is the index, so the entries must follow the enum without gaps. An entry
// out of place would give a column the names and units of another.
const ColumnText& TextOf(SummaryColumn column) {
  return kColumnTexts[static_cast<std::size_t>(column)];
}

// Counts travel as double through SummaryValue, and this tells Cell to print them as plain digits,
// where ShortestNumber may use an exponent, as in 1e+16.
bool IsCount(SummaryColumn column) {
  return column == SummaryColumn::kSweep || column == SummaryColumn::kPoints;
}

// The file name goes through CsvCell with the separator in use, while the other words are taken as
// SummaryText gives them.
std::string Cell(SummaryColumn column, const SummaryCurve& curve, char separator) {
  if (column == SummaryColumn::kFile) return CsvCell(curve.file, separator);
  // Each column named here needs its own case in SummaryText. That function's default calls Cell
  // again, so a column sent there without a case would make the two call each other without end.
  if (column == SummaryColumn::kWarnings || column == SummaryColumn::kDopingType ||
      column == SummaryColumn::kBiasConvention)
    return SummaryText(column, curve);
  const std::optional<double> value = SummaryValue(column, curve);
  // A missing or non-finite number leaves the cell empty and does not throw, so one bad value does
  // not cost the rest of the table. It also keeps NaN and infinity away from the integer cast
  // below, which is undefined for them.
  if (!value || !std::isfinite(*value)) return {};
  if (IsCount(column)) return std::to_string(static_cast<long long>(*value));
  return ShortestNumber(*value);
}

}  // namespace

std::span<const SummaryColumn> SummaryColumns() { return kColumns; }

std::span<const SummaryColumn> BudgetColumns() { return kBudgetColumns; }

int ShownDigits(SummaryColumn column) { return TextOf(column).shown_digits; }

// Name and unit are joined by an underscore, so the density becomes "nd_cm3"; a column without a
// unit, such as "r2", keeps its bare name.
std::string KeyHeader(SummaryColumn column) {
  const ColumnText& t = TextOf(column);
  std::string header(t.key);
  if (!t.key_unit.empty()) (header += '_') += t.key_unit;
  return header;
}

// The form for people puts the unit in brackets, so the density becomes "N [cm⁻³]".
std::string LabelHeader(SummaryColumn column) {
  const ColumnText& t = TextOf(column);
  std::string header(t.symbol);
  if (!t.unit.empty()) ((header += " [") += t.unit) += ']';
  return header;
}

std::optional<double> SummaryValue(SummaryColumn column, const SummaryCurve& curve) {
  const CurveAnalysis& a = curve.analysis;
  const MottSchottkyFit& fit = a.fit;
  switch (column) {
    case SummaryColumn::kSweep:
      return static_cast<double>(curve.sweep);
    case SummaryColumn::kTemperature:
      return curve.temperature_k;
    case SummaryColumn::kFrequency:
      return curve.frequency_hz;
    case SummaryColumn::kFrom:
      return a.curve.voltage[a.range.first];
    case SummaryColumn::kTo:
      // The range is half open: with first 2 and last 10 the ends are points 2 and 9, and the
      // count is 8. It must hold at least one point, or this index falls outside it. From and to
      // are the ends in the curve's own order, not the lowest and highest voltage.
      return a.curve.voltage[a.range.last - 1];
    case SummaryColumn::kPoints:
      return static_cast<double>(a.range.last - a.range.first);
    case SummaryColumn::kDensity:
      return fit.nd_cm3;
    case SummaryColumn::kDensitySigma:
      return fit.nd_sigma_cm3;
    case SummaryColumn::kDensitySigmaArea:
      return a.nd_sigma_area_cm3;
    case SummaryColumn::kDensitySigmaEps:
      return a.nd_sigma_eps_cm3;
    case SummaryColumn::kDepthFrom:
      return a.depth.from_um;
    case SummaryColumn::kDepthTo:
      return a.depth.to_um;
    case SummaryColumn::kProfileMin:
      return a.depth.profile_min_cm3;
    case SummaryColumn::kProfileMax:
      return a.depth.profile_max_cm3;
    case SummaryColumn::kIntercept:
      return fit.intercept_v;
    case SummaryColumn::kInterceptSigma:
      return fit.intercept_sigma_v;
    case SummaryColumn::kVbi:
      return fit.vbi_v;
    case SummaryColumn::kVbiSigma:
      return fit.vbi_sigma_v;
    case SummaryColumn::kR2:
      return fit.line.r2;
    // Columns of words are listed one by one in place of a default, so a compiler that checks enum
    // switches can point out a new column that has no case yet.
    case SummaryColumn::kFile:
    case SummaryColumn::kDopingType:
    case SummaryColumn::kBiasConvention:
    case SummaryColumn::kWarnings:
      break;
  }
  return std::nullopt;
}

std::string SummaryText(SummaryColumn column, const SummaryCurve& curve) {
  switch (column) {
    case SummaryColumn::kFile:
      // The name as it is, without the CSV treatment that Cell gives it.
      return std::string(curve.file);
    case SummaryColumn::kDopingType:
      // An unknown type gives an empty text, and so an empty cell.
      if (!curve.doping_type) return {};
      return std::string(DopingTypeName(*curve.doping_type));
    case SummaryColumn::kBiasConvention:
      return std::string(BiasConventionName(curve.analysis.fit.bias));
    case SummaryColumn::kWarnings: {
      std::string codes;
      for (const texts::WarningText& w : curve.analysis.warnings) {
        // Codes are joined by a semicolon within a single cell, as in "few_points;poor_fit"; a
        // curve without warnings gives an empty text.
        if (!codes.empty()) codes += ';';
        codes += w.code;
      }
      return codes;
    }
    default:
      // Number columns get the same text as in the table, so this function can be called for any
      // column. The separator has no effect on them.
      return Cell(column, curve, kCsvSeparator);
  }
}

std::string SummaryHeaderLine(char separator) {
  std::string line;
  for (const SummaryColumn column : kColumns) {
    // An empty line can stand for "first column" here because the key names are never empty.
    if (!line.empty()) line += separator;
    line += KeyHeader(column);
  }
  return line + '\n';
}

std::string SummaryRowLine(const SummaryCurve& curve, char separator) {
  std::string line;
  for (std::size_t i = 0; i < std::size(kColumns); ++i) {
    // Tested by index, not by whether the line is empty: cells can be empty, and a skipped
    // separator would shift the values after it into the wrong columns.
    if (i > 0) line += separator;
    line += Cell(kColumns[i], curve, separator);
  }
  return line + '\n';
}

std::string SummaryFailedLine(std::string_view file, char separator) {
  std::string line = CsvCell(file, separator);
  line += separator;
  line += "failed";
  // The file and the word "failed" fill two columns, and each remaining one needs a separator for
  // its empty cell. With 23 columns that is 21 here and one above, 22 in all, the same as in a
  // normal row.
  line.append(std::size(kColumns) - 2, separator);
  return line + '\n';
}

}  // namespace tomvela::analysis
