// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/series/temperature_checks.h"

#include <algorithm>
#include <cstdio>

#include "core/language/language.h"
#include "core/series/series_texts.h"

namespace tomvela::analysis {
namespace {

// Appends to a finished temperature series the warnings about N changing with temperature and
// about the state of its Vbi(T) line. AddTemperatureChecks runs the comparison of N first, then
// looks at vbi_line, which must already hold the fit's result. Every row needs a temperature,
// because the comparison dereferences it unchecked.
SeriesWarning WarningOf(const texts::WarningText& warning,
                        std::initializer_list<std::string_view> arguments) {
  return {warning.code, Substitute(warning.text, arguments),
          Substitute(Translate(warning.text), arguments)};
}

std::string Kelvin(double t) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g K", t);
  return text;
}

void AddNMovesWithTemperature(Series& series) {
  const SeriesRow *low = nullptr, *high = nullptr;
  double widest = 0;
  for (const SeriesRow& a : series.rows) {
    for (const SeriesRow& b : series.rows) {
      if (*a.temperature_k == *b.temperature_k) continue;
      const double spread = b.nd_cm3 / a.nd_cm3 - 1;
      // Strictly greater, so the first of several equally wide pairs is kept and a NaN spread is
      // never chosen.
      if (spread > widest) {
        widest = spread;
        low = &a;
        high = &b;
      }
    }
  }
  if (!(widest > kDispersionTolerance)) return;
  char percent[32];
  std::snprintf(percent, sizeof percent, "%.3g", widest * 100);
  // N may fall as T rises: 2.0e16 at 200 K and 1.5e16 at 300 K give 33.3 %, with low being the 300
  // K row, yet 200 K is named first.
  const double t1 = std::min(*low->temperature_k, *high->temperature_k);
  const double t2 = std::max(*low->temperature_k, *high->temperature_k);
  series.warnings.push_back(
      WarningOf(texts::kNMovesWithTemperature, {percent, Kelvin(t1), Kelvin(t2)}));
}

bool AllExtrapolated(const Series& series) {
  // all_of is true for an empty range; without this test a series with no rows would be reported
  // as all extrapolated.
  return !series.rows.empty() &&
         std::all_of(series.rows.begin(), series.rows.end(), [](const SeriesRow& row) {
           return std::any_of(row.warnings.begin(), row.warnings.end(),
                              [](const texts::WarningText& w) {
                                return w.code == texts::kExtrapolatedVbi.code;
                              });
         });
}

}  // namespace

void AddTemperatureChecks(Series& series) {
  AddNMovesWithTemperature(series);
  if (!series.vbi_line) {
    series.warnings.push_back(WarningOf(
        AllExtrapolated(series) ? texts::kVbiLineAllExtrapolated : texts::kVbiLineFewRows, {}));
  } else if (series.vbi_line->over_extrapolated) {
    series.warnings.push_back(WarningOf(texts::kVbiLineOverExtrapolated, {}));
  }
}

}  // namespace tomvela::analysis
