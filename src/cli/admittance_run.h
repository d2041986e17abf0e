// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// tomvela-cli --admittance: the C-f files read and analysed as one
// admittance spectroscopy (core/admittance), alone or beside the C-V files of
// --analyze. A file that cannot be read is reported on err (the run then
// ends with 1) and the others go on.
//
//   --admittance cigs-cf-*.txt --rs auto
//     -> per temperature T, Rs, f0 ± σ, the peak, 使用 or the reason; Ea ± σ,
//        ξ0, R², the temperatures used; the warnings
//   --analyze cigs-*.txt --admittance cigs-cf-*.txt --eps 10
//     -> the C-V report with its temperature series, each row above the
//        inflection at its temperature flagged above_inflection, then the
//        admittance section; Vbi for the defect spectrum from the C-V curve
//        of the highest temperature unless --vbi gives it

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/analyze_options.h"
#include "core/admittance/admittance.h"
#include "core/analysis/analysis.h"

namespace tomvela::cli {

struct AdmittanceRun {
  std::optional<analysis::Admittance> admittance;  // none when no C-f file was read
  bool any_failed = false;
};

// o.admittance_files read and analysed; cv the C-V analyses of the same run.
AdmittanceRun RunAdmittanceAnalysis(const AnalyzeOptions& o,
                                    const std::vector<analysis::FileAnalysis>& cv,
                                    std::ostream& err);

// {"a":1}\n and {"b":2}\n -> {"a":1,"b":2}\n
std::string JoinJsonObjects(const std::string& first, const std::string& second);

}  // namespace tomvela::cli
