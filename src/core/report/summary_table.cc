// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/summary_table.h"

#include <cmath>

#include "core/files/files.h"
#include "core/report/json_writer.h"
#include "core/text/text.h"

namespace tomvela::analysis {
namespace {

struct ColumnText {
  SummaryColumn column;
  std::string_view key;       // for programs, ASCII
  std::string_view key_unit;  // "" when the quantity has none
  std::string_view symbol;    // for people
  std::string_view unit;
  int shown_digits;
};

constexpr ColumnText kColumnTexts[] = {
    {SummaryColumn::kFile, "file", "", "file", "", 0},
    {SummaryColumn::kSweep, "sweep", "", "sweep", "", 0},
    {SummaryColumn::kTemperature, "temperature", "K", "T", "K", 0},
    {SummaryColumn::kFrom, "from", "V", "from", "V", 0},
    {SummaryColumn::kTo, "to", "V", "to", "V", 0},
    {SummaryColumn::kPoints, "points", "", "points", "", 0},
    {SummaryColumn::kDensity, "nd", "cm3", "Nd", "cm⁻³", 4},
    {SummaryColumn::kDensitySigma, "nd_sigma", "cm3", "σNd", "cm⁻³", 2},
    {SummaryColumn::kIntercept, "v0", "V", "V0", "V", 4},
    {SummaryColumn::kVbi, "vbi", "V", "Vbi", "V", 0},  // shown with its σ
    {SummaryColumn::kVbiSigma, "vbi_sigma", "V", "σVbi", "V", 0},
    {SummaryColumn::kR2, "r2", "", "R²", "", 6},
};

const ColumnText& TextOf(SummaryColumn column) {
  return kColumnTexts[static_cast<std::size_t>(column)];
}

bool IsCount(SummaryColumn column) {
  return column == SummaryColumn::kSweep || column == SummaryColumn::kPoints;
}

std::string NumberCell(double value, SummaryLayout::NotFinite not_finite) {
  if (not_finite == SummaryLayout::NotFinite::kEmptyCell && !std::isfinite(value)) return {};
  return FiniteNumber(value);
}

std::string Cell(SummaryColumn column, const SummaryCurve& curve, const SummaryLayout& layout) {
  if (column == SummaryColumn::kFile) return layout.file_cell(curve.file, layout.separator);
  const std::optional<double> value = SummaryValue(column, curve);
  if (!value) return {};
  if (IsCount(column)) return std::to_string(static_cast<long long>(*value));
  return NumberCell(*value, layout.not_finite);
}

std::string CsvFileCell(std::string_view file, char) { return CsvCell(file); }

constexpr SummaryColumn kOptionColumns[] = {
    SummaryColumn::kFile,         SummaryColumn::kSweep, SummaryColumn::kTemperature,
    SummaryColumn::kFrom,         SummaryColumn::kTo,    SummaryColumn::kDensity,
    SummaryColumn::kDensitySigma, SummaryColumn::kVbi,   SummaryColumn::kVbiSigma,
    SummaryColumn::kR2,           SummaryColumn::kPoints};

constexpr SummaryColumn kCopyColumns[] = {
    SummaryColumn::kFile,    SummaryColumn::kSweep,        SummaryColumn::kTemperature,
    SummaryColumn::kFrom,    SummaryColumn::kTo,           SummaryColumn::kPoints,
    SummaryColumn::kDensity, SummaryColumn::kDensitySigma, SummaryColumn::kIntercept,
    SummaryColumn::kVbi,     SummaryColumn::kVbiSigma,     SummaryColumn::kR2};

}  // namespace

int ShownDigits(SummaryColumn column) { return TextOf(column).shown_digits; }

std::string KeyHeader(SummaryColumn column) {
  const ColumnText& t = TextOf(column);
  std::string header(t.key);
  if (!t.key_unit.empty()) (header += '_') += t.key_unit;
  return header;
}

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
    case SummaryColumn::kFile:
      return std::nullopt;
    case SummaryColumn::kSweep:
      return static_cast<double>(curve.sweep);
    case SummaryColumn::kTemperature:
      return curve.temperature_k;
    case SummaryColumn::kFrom:
      return a.curve.voltage[a.range.first];
    case SummaryColumn::kTo:
      return a.curve.voltage[a.range.last - 1];
    case SummaryColumn::kPoints:
      return static_cast<double>(a.range.last - a.range.first);
    case SummaryColumn::kDensity:
      return fit.nd_cm3;
    case SummaryColumn::kDensitySigma:
      return fit.nd_sigma_cm3;
    case SummaryColumn::kIntercept:
      return fit.intercept_v;
    case SummaryColumn::kVbi:
      return fit.vbi_v;
    case SummaryColumn::kVbiSigma:
      return fit.vbi_sigma_v;
    case SummaryColumn::kR2:
      return fit.line.r2;
  }
  return std::nullopt;
}

const SummaryLayout kOptionSummary{kOptionColumns, SummaryLayout::Header::kKeys, ',', &CsvFileCell,
                                   SummaryLayout::NotFinite::kRefused};

SummaryLayout CopySummary(char separator) {
  return {kCopyColumns, SummaryLayout::Header::kLabels, separator, &QuotedField,
          SummaryLayout::NotFinite::kEmptyCell};
}

std::string SummaryHeaderLine(const SummaryLayout& layout) {
  std::string line;
  for (const SummaryColumn column : layout.columns) {
    if (!line.empty()) line += layout.separator;
    line += layout.header == SummaryLayout::Header::kKeys ? KeyHeader(column) : LabelHeader(column);
  }
  return line + '\n';
}

std::string SummaryRowLine(const SummaryCurve& curve, const SummaryLayout& layout) {
  std::string line;
  for (std::size_t i = 0; i < layout.columns.size(); ++i) {
    if (i > 0) line += layout.separator;
    line += Cell(layout.columns[i], curve, layout);
  }
  return line + '\n';
}

std::string SummaryFailedLine(std::string_view file, const SummaryLayout& layout) {
  std::string line = layout.file_cell(file, layout.separator);
  line += layout.separator;
  line += "failed";
  line.append(layout.columns.size() - 2, layout.separator);
  return line + '\n';
}

}  // namespace tomvela::analysis
