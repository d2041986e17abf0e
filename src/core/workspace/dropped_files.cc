// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/dropped_files.h"

#include <string_view>

#include "core/measured/measured.h"
#include "core/platform/platform.h"

namespace tomvela::analysis {
namespace {

// Our head is six short lines; a file without their line ends within this
// many bytes is not ours, and is not read further here.
constexpr std::size_t kHeadBytes = 64 * 1024;
constexpr std::size_t kHeadPieceBytes = 4096;

// The complete lines of bytes, at most kOwnHeadLines; the last unfinished
// line too when the file ended there.
std::vector<std::string> HeadLines(std::string_view bytes, bool whole_file) {
  std::vector<std::string> lines;
  while (lines.size() < kOwnHeadLines && !bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos && !whole_file) break;
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }
  return lines;
}

bool IsOwnDataFile(const std::string& path) {
  // Not waiting on a FIFO, and not reading a device that never ends.
  const RegularFile file = OpenRegularFile(path);
  if (file.fault != RegularFile::Fault::kNone) return false;
  // Save As writes an empty file for a log that was not ticked.
  if (file.size == 0) return true;
  std::string bytes;
  bool whole_file = true;
  const int error = ReadInPieces(file.fd.get(), kHeadPieceBytes, [&](std::string_view piece) {
    bytes.append(piece);
    if (bytes.size() < kHeadBytes) return true;
    whole_file = false;
    return false;
  });
  if (error != 0) return false;
  const std::vector<std::string> all = HeadLines(bytes, whole_file);
  std::vector<std::string> head;
  for (const std::string& line : all) {
    head.push_back(line);
    const HeadVerdict verdict = JudgeOwnHead(head);
    if (verdict != HeadVerdict::kUndecided) return verdict == HeadVerdict::kOwn;
  }
  // A head too short to judge is ours; one cut off by the bound is not.
  return whole_file && !head.empty();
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
