// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/save_target.h"

#include <unistd.h>

#include <cerrno>

#include "core/errors/errors.h"

namespace tomvela {
namespace {

// Linux gives up after 40 links in a path; so does the save.
constexpr int kMaxLinks = 40;

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The link's own text, or nullopt when it cannot be read.
std::optional<std::string> ReadLink(const std::string& link, std::size_t size_hint) {
  std::string text(size_hint + 1, '\0');
  for (;;) {
    const ssize_t length = readlink(link.c_str(), text.data(), text.size());
    if (length < 0) return std::nullopt;
    // A link may change between lstat and readlink; a full buffer may be cut.
    if (static_cast<std::size_t>(length) < text.size()) {
      text.resize(static_cast<std::size_t>(length));
      return text;
    }
    text.resize(text.size() * 2);
  }
}

}  // namespace

SaveTarget ResolveSaveTarget(const std::string& path) {
  std::string current = path;
  for (int links = 0;; ++links) {
    struct stat info {};
    if (lstat(current.c_str(), &info) != 0) {
      // Missing (a new file, or a dangling link's end) or unreachable: the
      // creation of the file says which.
      return {current, FolderOf(current), NameOf(current), std::nullopt};
    }
    if (!S_ISLNK(info.st_mode)) return {current, FolderOf(current), NameOf(current), info};
    if (links == kMaxLinks) throw CreateFileError(path);
    const auto text = ReadLink(current, static_cast<std::size_t>(info.st_size));
    if (!text || text->empty()) throw CreateFileError(path);
    if ((*text)[0] == '/') {
      current = *text;
    } else {
      const std::string folder = FolderOf(current);
      current = (folder == "/" ? "" : folder) + "/" + *text;
    }
  }
}

}  // namespace tomvela
