// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/series/series_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "core/analysis/analysis.h"
#include "core/language/language.h"
#include "core/measured/measured.h"
#include "core/series/series_texts.h"
#include "core/series/temperature_checks.h"

namespace tomvela::analysis {
namespace {

// Flattens the curves of many files into one ordered series and derives from it either a Vbi(T)
// line or a dispersion warning. SeriesOf builds a row per curve, keeps those for which HasValue
// holds, sorts them, then branches on the kind of series. The sort, the line fit and the frequency
// comparison dereference the row's optional value unchecked, so they rely on that filter having
// run first. Warnings are appended as each step finds them, so the order of the steps is the order
// in which they are reported.
double ValueOf(const SeriesRow& row, SeriesBy by) {
  return by == SeriesBy::kTemperature ? *row.temperature_k : *row.frequency_hz;
}

SeriesWarning WarningOf(const texts::WarningText& warning,
                        std::initializer_list<std::string_view> arguments) {
  // The translation is looked up with the placeholders still in the text and filled in afterwards;
  // a text already substituted would not match its table entry.
  return {warning.code, Substitute(warning.text, arguments),
          Substitute(Translate(warning.text), arguments)};
}

// The curve's frequency is the one its capacitance was converted at: the
// option's, a frequency column's, else the file header's.
SeriesRow RowOf(const FileAnalysis& f, const CurveAnalysis& c) {
  return {f.file,          c.sweep,
          c.temperature_k, c.impedance.frequency_hz,
          c.fit.nd_cm3,    c.fit.nd_sigma_cm3,
          c.fit.vbi_v,     c.fit.vbi_sigma_v,
          c.warnings};
}

bool HasValue(const SeriesRow& row, SeriesBy by) {
  return (by == SeriesBy::kTemperature ? row.temperature_k : row.frequency_hz).has_value();
}

bool Extrapolated(const SeriesRow& row) {
  return std::any_of(row.warnings.begin(), row.warnings.end(), [](const texts::WarningText& w) {
    return w.code == texts::kExtrapolatedVbi.code;
  });
}

// Within these bounds the sums of squares and their ratios stay finite.
bool WithinLineScale(const SeriesRow& row) {
  const double t = *row.temperature_k;
  // At the limits the squares are 1e200 and 1e-200, both well inside a double's range. A NaN fails
  // these comparisons, and so do zero and negative temperatures.
  return t >= kSmallestLineTemperatureK && t <= kLargestLineValue &&
         std::fabs(row.vbi_v) <= kLargestLineValue;
}

std::optional<VbiLine> VbiLineOf(const std::vector<SeriesRow>& rows, VbiLineRows line_rows,
                                 std::vector<SeriesWarning>& warnings) {
  std::vector<double> t, vbi;
  bool flagged = false;
  for (const SeriesRow& row : rows) {
    // Tested before the scale, so a flagged row skipped here gets no out_of_vbi_line warning as
    // well.
    if (Extrapolated(row)) {
      if (line_rows == VbiLineRows::kUnflagged) continue;
      flagged = true;
    }
    if (!WithinLineScale(row)) {
      warnings.push_back(
          WarningOf(texts::kOutOfVbiLine, {FileNameText(row.file), std::to_string(row.sweep)}));
      continue;
    }
    t.push_back(*row.temperature_k);
    vbi.push_back(row.vbi_v);
  }
  if (t.size() < kVbiLineRows) return std::nullopt;
  // Equal temperatures leave the slope undefined. The size test above guarantees that front()
  // exists.
  if (std::all_of(t.begin(), t.end(), [&t](double x) { return x == t.front(); })) {
    return std::nullopt;
  }
  const LineFit line = FitLine(t, vbi);
  const VbiLine result{line.slope,     line.slope_sigma, line.intercept,
                       line.intercept_sigma, line.n,     flagged};
  // Never expected within the bounds above; a line that is not finite would
  // refuse every report of the batch.
  const bool finite = std::isfinite(result.slope_v_per_k) &&
                      std::isfinite(result.slope_sigma_v_per_k) && std::isfinite(result.vbi_0k_v) &&
                      std::isfinite(result.vbi_0k_sigma_v);
  return finite ? std::optional<VbiLine>(result) : std::nullopt;
}

// Rows at one frequency may differ for other reasons (two temperatures, two
// cells): only rows of different frequencies are compared.
std::optional<SeriesWarning> DispersionOf(const std::vector<SeriesRow>& rows) {
  const SeriesRow *low = nullptr, *high = nullptr;
  double widest = 0;
  for (const SeriesRow& a : rows) {
    // All ordered pairs are tried because the overall smallest and largest N may share a
    // frequency. Only the order with the larger N in b gives a positive spread: 1.00e16 and
    // 1.30e16 give 0.3 one way and about -0.23 the other.
    for (const SeriesRow& b : rows) {
      if (*a.frequency_hz == *b.frequency_hz) continue;
      const double spread = b.nd_cm3 / a.nd_cm3 - 1;
      if (spread > widest) {
        widest = spread;
        low = &a;
        high = &b;
      }
    }
  }
  // Passing this test also proves that low and high are set, since widest leaves 0 only together
  // with them.
  if (!(widest > kDispersionTolerance)) return std::nullopt;
  char percent[32];
  std::snprintf(percent, sizeof percent, "%.3g", widest * 100);
  // low and high are ordered by N, not by frequency, so the frequencies are sorted separately for
  // the text.
  const double f1 = std::min(*low->frequency_hz, *high->frequency_hz);
  const double f2 = std::max(*low->frequency_hz, *high->frequency_hz);
  return WarningOf(texts::kDispersion, {percent, FrequencyText(f1), FrequencyText(f2)});
}

}  // namespace

Series SeriesOf(const std::vector<FileAnalysis>& files, SeriesBy by, VbiLineRows line_rows) {
  Series series;
  series.by = by;
  const texts::WarningText& missing = by == SeriesBy::kTemperature
                                          ? texts::kSeriesWithoutTemperature
                                          : texts::kSeriesWithoutFrequency;
  for (const FileAnalysis& f : files) {
    if (f.failure) continue;
    bool named = false;
    for (const CurveAnalysis& c : f.curves) {
      SeriesRow row = RowOf(f, c);
      if (HasValue(row, by)) {
        series.rows.push_back(std::move(row));
      } else if (!std::exchange(named, true)) {
        series.warnings.push_back(WarningOf(missing, {FileNameText(f.file)}));
      }
    }
  }
  std::stable_sort(
      series.rows.begin(), series.rows.end(),
      [by](const SeriesRow& a, const SeriesRow& b) { return ValueOf(a, by) < ValueOf(b, by); });
  if (by == SeriesBy::kTemperature) {
    // The line must be stored before the temperature checks, which read it to choose their
    // warning.
    series.vbi_line = VbiLineOf(series.rows, line_rows, series.warnings);
    AddTemperatureChecks(series);
  } else if (auto dispersion = DispersionOf(series.rows)) {
    series.warnings.push_back(std::move(*dispersion));
  }
  return series;
}

std::string FrequencyText(double hertz) {
  constexpr const char* kUnits[] = {"Hz", "kHz", "MHz", "GHz"};
  std::size_t unit = 0;
  // Stops at the last unit, so 5e12 becomes "5000 GHz"; 2.5e7 is divided twice and becomes "25
  // MHz".
  while (unit + 1 < std::size(kUnits) && std::fabs(hertz) >= 1000) {
    hertz /= 1000;
    ++unit;
  }
  char text[48];
  std::snprintf(text, sizeof text, "%.4g %s", hertz, kUnits[unit]);
  return text;
}

}  // namespace tomvela::analysis
