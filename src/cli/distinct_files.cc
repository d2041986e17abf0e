// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/distinct_files.h"

#include <algorithm>

#include "cli/cli_message.h"
#include "cli/same_file.h"
#include "core/language/language.h"

namespace tomvela::cli {

// Each name is compared with the kept names only, in order, so the first spelling wins; n
// different files take n(n-1)/2 SameFile calls.
DistinctFiles DistinctFilesOf(const std::vector<std::string>& names) {
  DistinctFiles distinct;
  for (const std::string& name : names) {
    const auto first = std::find_if(distinct.files.begin(), distinct.files.end(),
                                    [&](const std::string& kept) { return SameFile(kept, name); });
    if (first == distinct.files.end()) {
      distinct.files.push_back(name);
      // push_back may have invalidated first, so the note below is built only when nothing was
      // added.
      continue;
    }
    distinct.notes.push_back(CliMessage(
        TOMVELA_TRANSLATE_NOOP("Cli", "%1 は %2 と同じファイルのため 1 度だけ解析します"),
        {name, *first}));
  }
  return distinct;
}

}  // namespace tomvela::cli
