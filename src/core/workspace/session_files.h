// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis window's curves as the files of a batch (file_batch.h), so
// that tomvela-cli reports an analysis opened from a project as it reports
// its own: the text, the JSON, the summary, the profile, the series and the
// figure. Consecutive curves of one file that share es, the area, T, the
// σ's and the doping type are one file, as on the command line; a curve set
// apart by any of them is a file of its own. A curve without results is a
// failed file ("analysis_failed", its error).
//
//   cigs-303K.txt (εs 10 typed, S and T from the file), bpw34-1.csv sweeps 1, 2
//     -> {cigs-303K.txt: eps 10 "option", area 57 "file"; bpw34-1.csv: 2 curves}

#include <vector>

#include "core/analysis/analysis.h"
#include "core/workspace/analysis_session.h"

namespace tomvela::analysis {

std::vector<FileAnalysis> FileAnalysesOf(const std::vector<SessionCurve>& curves);

}  // namespace tomvela::analysis
