// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A series as the "series" member of the analysis JSON (analysis_json.h),
// the keys a contract for scripts (extra keys may follow, never replace):
//   "series": {"by": "temperature_K" | "frequency_Hz",
//     "rows": [{"file", "sweep", "temperature_K", "frequency_Hz", "nd_cm3",
//               "nd_sigma_cm3", "vbi_V", "vbi_sigma_V",
//               "warnings": ["extrapolated_vbi", ...] (the curve's codes)}],
//     "vbi_slope_V_per_K", "vbi_0K_V",
//     "warnings": [{"code", "text"}],
//     "vbi_slope_sigma_V_per_K", "vbi_0K_sigma_V", "vbi_fit_rows"}
// The Vbi(T) keys are null when there is no line (series_analysis.h); a row's
// temperature_K or frequency_Hz is null when its file does not give it. The
// warnings' texts are in the language of Translate(), as the curves' are.
//   by temperature, 3 rows at 250, 300, 350 K with Vbi 0.8, 0.7, 0.6 V
//     -> "series": {"by": "temperature_K", "rows": [...],
//                   "vbi_slope_V_per_K": -0.002, "vbi_0K_V": 1.3, "warnings": [], ...}

#include "core/report/json_writer.h"
#include "core/series/series.h"

namespace tomvela::analysis {

// Writes the key "series" and its object into the open object of w.
void WriteSeries(JsonWriter& w, const Series& series);

}  // namespace tomvela::analysis
