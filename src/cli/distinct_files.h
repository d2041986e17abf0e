// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The measured files of a batch, each once however it was named: a name
// that leads to a file named before it (SameFile, same_file.h: a path
// spelt another way, a link, a full path) is dropped with a note, so that
// one measurement never counts twice in a series.
//   {"t200.csv", "./t200.csv", "t300.csv"}
//     -> files {"t200.csv", "t300.csv"},
//        notes {"./t200.csv は t200.csv と同じファイルのため 1 度だけ解析します"}

#include <string>
#include <vector>

namespace tomvela::cli {

struct DistinctFiles {
  std::vector<std::string> files;  // in the order given, the first name of each file kept
  std::vector<std::string> notes;  // one per name dropped, in the language of Translate()
};

DistinctFiles DistinctFilesOf(const std::vector<std::string>& names);

}  // namespace tomvela::cli
