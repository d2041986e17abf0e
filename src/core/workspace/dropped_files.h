// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files dropped on the main window, told apart by their content: the first
// of this program's own data files (its head as own_data_file.h judges it,
// a head too short to judge counting as one) is the data file the
// calculator opens as File ▸ Open does; every other file, later data files
// of ours included, is measured data for the analysis.
//
//   {"run.txt" (head "0", "1E15", "10", "0.6", "1E-6", legend), "cigs-303K.txt"}
//     -> {data_file "run.txt", measured {"cigs-303K.txt"}}
//   {"a.csv", "b.csv"} -> {no data file, measured {"a.csv", "b.csv"}}
//   {"empty.txt" (0 bytes, as Save As writes an unticked log)} -> {data_file "empty.txt"}
// A file that cannot be read, or is not a regular file (a FIFO, a device),
// is measured data: the analysis names it in its error. Only a regular
// file's head is read, at most 64 KiB of it, and a FIFO is never waited on.

#include <optional>
#include <string>
#include <vector>

namespace tomvela::analysis {

struct DroppedFiles {
  std::optional<std::string> data_file;
  std::vector<std::string> measured;

  bool operator==(const DroppedFiles&) const = default;
};

// Reads the first lines of each regular file only.
DroppedFiles SortDroppedFiles(const std::vector<std::string>& paths);

}  // namespace tomvela::analysis
