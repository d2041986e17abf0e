// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every code the reports can write, for scripts and for the manuals that list
// them: the warnings' codes (curves, series, admittance), a failed file's
// codes, the reasons an admittance temperature is not used, and the reader's
// notes by their marked text (the JSON writes a note as its text, in the
// user's language). Each list is in the order the manuals give it, without
// repeats.
//   WarningCodes()  -> {"few_points", "poor_fit", ..., "no_defect_spectrum"}
//   FailureCodes()  -> {"read_failed", "analysis_failed", "out_of_memory"}
//   NoteTexts()     -> {"%1 を使用 (%2 もあります)", ...}

#include <string_view>
#include <vector>

namespace tomvela::analysis {

std::vector<std::string_view> WarningCodes();
std::vector<std::string_view> FailureCodes();
std::vector<std::string_view> ReasonCodes();
std::vector<std::string_view> NoteTexts();

}  // namespace tomvela::analysis
