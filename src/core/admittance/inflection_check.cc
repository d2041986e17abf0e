// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/admittance/inflection_check.h"

namespace tomvela::analysis {

// Warnings are appended after those a row already has, so a second call would repeat this one. A
// row exactly at f0 is left unmarked.
void MarkAboveInflection(Series& series, const Admittance& admittance) {
  for (SeriesRow& row : series.rows) {
    if (!row.temperature_k || !row.frequency_hz) continue;
    const std::optional<double> f0 = InflectionFrequencyAt(admittance, *row.temperature_k);
    if (f0 && *row.frequency_hz > *f0) row.warnings.push_back(texts::kAboveInflection);
  }
}

}  // namespace tomvela::analysis
