// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One file of a batch, read and analysed on its own: a file that cannot be
// read or analysed becomes an entry with its failure instead of ending the
// batch, so the other files are still analysed and reported.
//
//   ReadAndAnalyzeFile("cigs-303K.txt", {}, {permittivity 10})
//     -> the analysis, no failure
//   ReadAndAnalyzeFile("empty.txt", {}, {permittivity 10})
//     -> {file "empty.txt", failure {"read_failed", "ファイル empty.txt は空です"}}
//   a curve that cannot be fitted
//     -> failure {"analysis_failed", "ファイル a.txt (掃引 1): ..."}
//   memory running out while reading -> failure {"out_of_memory", <that message>}

#include <string>

#include "core/analysis/curve_analysis.h"
#include "core/measured/measured.h"

namespace tomvela::analysis {

inline constexpr std::string_view kReadFailed = "read_failed";
inline constexpr std::string_view kAnalysisFailed = "analysis_failed";
inline constexpr std::string_view kOutOfMemory = "out_of_memory";

FileAnalysis ReadAndAnalyzeFile(const std::string& path, const ColumnChoice& columns,
                                const AnalysisSettings& settings);

}  // namespace tomvela::analysis
