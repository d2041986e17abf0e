// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/dropped_files.h"

#include <fstream>

#include "core/measured/measured.h"

namespace tomvela::analysis {
namespace {

bool IsOwnDataFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::vector<std::string> head;
  std::string line;
  while (head.size() < kOwnHeadLines && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    head.push_back(line);
    const HeadVerdict verdict = JudgeOwnHead(head);
    if (verdict != HeadVerdict::kUndecided) return verdict == HeadVerdict::kOwn;
  }
  return !head.empty();
}

}  // namespace

DroppedFiles SortDroppedFiles(const std::vector<std::string>& paths) {
  DroppedFiles sorted;
  for (const std::string& path : paths) {
    if (!sorted.data_file && IsOwnDataFile(path)) {
      sorted.data_file = path;
    } else {
      sorted.measured.push_back(path);
    }
  }
  return sorted;
}

}  // namespace tomvela::analysis
