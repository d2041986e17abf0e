// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/same_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <system_error>

namespace tomvela::cli {
namespace {

namespace fs = std::filesystem;

bool SameInode(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The full path a name would have, its links resolved as far as they exist.
std::optional<fs::path> ResolvedPath(const std::string& name) {
  std::error_code error;
  fs::path full = fs::weakly_canonical(fs::absolute(name, error), error);
  if (error) return std::nullopt;
  return full;
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  if (SameInode(a, b)) return true;
  const std::optional<fs::path> full_a = ResolvedPath(a);
  const std::optional<fs::path> full_b = ResolvedPath(b);
  return full_a && full_b && *full_a == *full_b;
}

}  // namespace tomvela::cli
