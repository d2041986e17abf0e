// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis as CSV tables, numbers as their shortest round-trip text.
//
// The profile (--profile): the header "V,W_um,N_cm3,debye_shallow", then one
// row per point of a curve whose N(W) is finite; debye_shallow is 1 where W
// is under 3 Debye lengths at the point's N(W) (depth_budget.h), else 0.
// With several curves, each curve's rows follow a comment line
// "# <file> sweep <n>"; a file that could not be analysed has the line
// "# <file>: <message>". A line end in a name is written "\n" there
// (csv_cell.h, CsvCommentLine).
//   V,W_um,N_cm3,debye_shallow
//   -10,1.1856e+00,1e+16,0
//
// The summary (--summary): one row per curve of every file, in the columns of
// summary_table.h (the analysis window's CSV and Copy have the same):
//   file,sweep,temperature_K,frequency_Hz,from_V,to_V,points,nd_cm3,...,warnings
// A file that could not be analysed has one row "<file>,failed" and empty
// cells. The file name is one cell (csv_cell.h, CsvCell: quoted as needed, a
// formula neutralised).

#include <string>
#include <vector>

#include "core/analysis/analysis.h"

namespace tomvela::analysis {

inline constexpr std::string_view kProfileHeader = "V,W_um,N_cm3,debye_shallow";

std::string ProfileCsv(const std::vector<FileAnalysis>& files);
std::string SummaryCsv(const std::vector<FileAnalysis>& files);

}  // namespace tomvela::analysis
