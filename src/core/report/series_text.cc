// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/series_text.h"

#include <cmath>
#include <cstdio>

#include "core/errors/errors.h"
#include "core/language/language.h"

namespace tomvela::analysis {
namespace {

// As the curves' sections write numbers: 6 digits for a value, 2 for its error.
std::string Num(double value, int digits = 6) {
  if (!std::isfinite(value)) throw Error(std::string(Translate(texts::kNotFinite)));
  char buffer[40];
  // Six digits with sign and exponent, as in -1.23457e+308, take 13 characters, well within the
  // buffer.
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
  return buffer;
}

// With unit "cm^-3", 1.23456789e16 and 1.14e14 give "1.23457e+16 ± 1.1e+14 cm^-3".
std::string WithSigma(double value, double sigma, std::string_view unit) {
  return Num(value) + " ± " + Num(sigma, 2) + " " + std::string(unit);
}

void Line(std::string& text, std::string_view label, const std::string& value) {
  text.append("  ").append(label).append(": ").append(value).append("\n");
}

std::string RowValue(const SeriesRow& row) {
  std::string value;
  // Temperature and frequency bring their own trailing comma, so leaving either out leaves no
  // stray separator before N.
  if (row.temperature_k) value.append("T ").append(Num(*row.temperature_k)).append(" K, ");
  if (row.frequency_hz) value.append("f ").append(FrequencyText(*row.frequency_hz)).append(", ");
  value.append("N ").append(WithSigma(row.nd_cm3, row.nd_sigma_cm3, "cm^-3"));
  value.append(", Vbi ").append(WithSigma(row.vbi_v, row.vbi_sigma_v, "V"));
  for (std::size_t i = 0; i < row.warnings.size(); ++i) {
    // The first code opens the bracket and the later ones follow a comma, as in " [a, b]". The
    // bracket is closed only if there was a code, so a row without warnings ends after Vbi.
    value += i == 0 ? " [" : ", ";
    value += row.warnings[i].code;
  }
  if (!row.warnings.empty()) value += "]";
  return value;
}

// A missing line still gets the slope label, with the reason as its value, and the line for Vbi at
// 0 K is left out. Otherwise the slope also tells how many rows the fit used.
void VbiLines(std::string& text, const std::optional<VbiLine>& line) {
  if (!line) {
    Line(text, Translate(texts::kVbiSlopeLabel), std::string(Translate(texts::kVbiLineMissing)));
    return;
  }
  Line(text, Translate(texts::kVbiSlopeLabel),
       WithSigma(line->slope_v_per_k, line->slope_sigma_v_per_k, "V/K") + " (" +
           Substitute(Translate(texts::kVbiLineRows), {std::to_string(line->rows)}) + ")");
  Line(text, Translate(texts::kVbiAtZeroLabel),
       WithSigma(line->vbi_0k_v, line->vbi_0k_sigma_v, "V"));
}

}  // namespace

std::string SeriesText(const Series& series) {
  std::string text(Translate(series.by == SeriesBy::kTemperature ? texts::kSeriesByTemperature
                                                                 : texts::kSeriesByFrequency));
  text += ":\n";
  for (const SeriesRow& row : series.rows) {
    Line(text, Substitute(Translate(texts::kSeriesRow), {row.file, std::to_string(row.sweep)}),
         RowValue(row));
  }
  // The line is over temperature, so a series by frequency says nothing about it, not even that it
  // is missing.
  if (series.by == SeriesBy::kTemperature) VbiLines(text, series.vbi_line);
  for (const SeriesWarning& warning : series.warnings) {
    // Each warning gets a line of its own under the same label. Its text is already in the user's
    // language, so it is not passed to Translate.
    Line(text, Translate(texts::kWarningsLabel), warning.shown);
  }
  return text;
}

}  // namespace tomvela::analysis
