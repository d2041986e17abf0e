// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis of several files as one JSON object, the keys a contract for
// scripts (extra keys may follow those below, never replace them):
//   {"files": [{"file", "eps", "area_mm2", "temperature_K" (or null),
//     "curves": [{"sweep", "points",
//       "fit": {"auto", "from_V", "to_V", "points", "slope", "nd_cm3",
//               "nd_sigma_cm3", "intercept_V", "intercept_sigma_V", "vbi_V",
//               "vbi_sigma_V", "r2", ...,
//               N's budget under the summary table's keys (summary_table.h,
//               BudgetColumns): "nd_sigma_area_cm3" (2 f N with --area-sigma
//               f; null without it or for C per area), "nd_sigma_eps_cm3"
//               (f N with --eps-sigma f, or null), "w_from_um", "w_to_um"
//               (the range's depth), "nd_profile_min_cm3",
//               "nd_profile_max_cm3" (N(W) over the range, or null),
//               then "w_max_over_sqrt_area" (null for C per area)},
//       "warnings": [{"code", "text"}], ...,
//       "bias_convention" ("forward-positive" or "reverse-positive"),
//       "bias_convention_source" ("option" or "slope"),
//       "doping_type" ("n", "p" or null), ...,
//       "profile": [{"V", "W_um", "N_cm3", "debye_shallow"}] (the rows of
//       --profile: W under 3 Debye lengths marked true)}]}]}
// nd_sigma_cm3 is the fit's statistical σ.
// nd_cm3 is the doping density whatever the type, vbi_V the built-in
// potential in the forward direction whatever the file's sign.
// A file that could not be analysed has {"file", "error": {"code", "text"}}
// instead (codes in file_batch.h); its text is the message standard error
// shows, in the language of Translate().
// The file's name is UTF-8: its bytes read as UTF-8, else as Shift-JIS,
// anything else as U+FFFD (text_decoder.h, FileNameText).
// The warnings' texts, the reader's notes and the columns a headerless file
// names ("1 列目") are in the language of Translate(), as the text report
// shows them; the codes are the same in every language (report_codes.h), and
// scripts go by them.
// With a series (--series), the object ends with its "series" member
// (series_json.h); without one there is no "series" key.
// Ends with a newline. Throws Error before writing anything when a number is
// not finite.

#include <string>
#include <vector>

#include "core/analysis/analysis.h"
#include "core/series/series.h"

namespace tomvela::analysis {

std::string AnalysisJson(const std::vector<FileAnalysis>& files, const Series* series = nullptr);

}  // namespace tomvela::analysis
