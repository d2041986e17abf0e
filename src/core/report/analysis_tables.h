// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis as CSV tables, numbers as their shortest round-trip text.
//
// The profile (--profile): the header "V,W_um,N_cm3", then one row per point
// of a curve whose N(W) is finite. With several curves, each curve's rows
// follow a comment line "# <file> sweep <n>"; a file that could not be
// analysed has the line "# <file>: <message>". A line end in a name is
// written "\n" there (csv_cell.h, CsvCommentLine).
//   V,W_um,N_cm3
//   -10,1.1856e+00,1e+16
//
// The summary (--summary): one row per curve of every file, under
//   file,sweep,temperature_K,from_V,to_V,nd_cm3,nd_sigma_cm3,vbi_V,vbi_sigma_V,r2,points
// temperature_K empty when unknown; a file that could not be analysed has one
// row "<file>,failed" and empty cells. The file name is one cell
// (csv_cell.h, CsvCell: quoted as needed, a formula neutralised). Its columns
// are summary_table.h's kOptionSummary.

#include <string>
#include <vector>

#include "core/analysis/analysis.h"

namespace tomvela::analysis {

inline constexpr std::string_view kProfileHeader = "V,W_um,N_cm3";

std::string ProfileCsv(const std::vector<FileAnalysis>& files);
std::string SummaryCsv(const std::vector<FileAnalysis>& files);

}  // namespace tomvela::analysis
