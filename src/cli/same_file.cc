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

// As many links in a row as the kernel follows before it gives up (ELOOP).
constexpr int kMostLinksFollowed = 40;

// A name whose last part is a link to nothing yet: the name its target will
// be made under, since a write through the link makes the target.
fs::path DanglingLinkTarget(fs::path full) {
  std::error_code error;
  for (int links = 0; links < kMostLinksFollowed; ++links) {
    if (!fs::is_symlink(fs::symlink_status(full, error)) || fs::exists(full, error)) break;
    const fs::path target = fs::read_symlink(full, error);
    if (error) break;
    full = target.is_absolute() ? target : full.parent_path() / target;
  }
  return full;
}

// The full path a name would have, its links resolved as far as they exist,
// and a dangling last link resolved to the file it would make.
std::optional<fs::path> ResolvedPath(const std::string& name) {
  std::error_code error;
  const fs::path absolute = fs::absolute(name, error);
  if (error) return std::nullopt;
  fs::path full = fs::weakly_canonical(DanglingLinkTarget(absolute), error);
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
