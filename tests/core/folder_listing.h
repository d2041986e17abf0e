// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A folder's content as text, to build a case from and to compare after it:
// relative path -> what is there.
//   "file 644 old"   a regular file: its permission bits (octal), its bytes
//                    (read back as "<N bytes>" beyond 64 of them)
//   "link sub/b"     a symbolic link and its text
//   "folder", "fifo", "socket", "null device" (a character device), "block device"
// MakeListing() builds one (std::map's order puts a folder before its
// content) and returns "" or why it could not; DescribeFolder() reads one.
//   DescribeFolder(d) after MakeListing(d, {{"a", "link b"}, {"b", "file 600 x"}})
//     -> {{"a", "link b"}, {"b", "file 600 x"}}

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "temp_dir.h"

namespace tomvela::testing {

using Listing = std::map<std::string, std::string>;

inline std::string MakeSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return "socket path too long";
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  const int bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  const int error = errno;
  close(fd);
  return bound == 0 ? "" : std::string("bind: ") + std::strerror(error);
}

inline std::string MakeListing(const std::filesystem::path& root, const Listing& listing) {
  for (const auto& [relative, what] : listing) {
    const std::string path = (root / relative).string();
    const std::string kind = what.substr(0, what.find(' '));
    const std::string rest = what.size() > kind.size() ? what.substr(kind.size() + 1) : "";
    int made = 0;
    if (kind == "file") {
      const auto space = rest.find(' ');
      WriteFile(path, space == std::string::npos ? "" : rest.substr(space + 1));
      made = chmod(path.c_str(), static_cast<mode_t>(std::stoi(rest.substr(0, space), nullptr, 8)));
    } else if (kind == "link") {
      made = symlink(rest.c_str(), path.c_str());
    } else if (kind == "folder") {
      made = mkdir(path.c_str(), 0755);
    } else if (kind == "fifo") {
      made = mkfifo(path.c_str(), 0644);
    } else if (kind == "socket") {
      if (std::string why = MakeSocket(path); !why.empty()) return why;
    } else if (what == "null device") {
      made = mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3));
    } else if (what == "block device") {
      // A number in the range kept for local use: no disk behind it.
      made = mknod(path.c_str(), S_IFBLK | 0600, makedev(240, 0));
    } else {
      return "unknown entry: " + what;
    }
    if (made != 0) return kind + " " + relative + ": " + std::strerror(errno);
  }
  return "";
}

// Links are described, never followed.
inline void DescribeInto(const std::filesystem::path& root, const std::filesystem::path& folder,
                         Listing& listing) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string path = entry.path().string();
    struct stat info {};
    lstat(path.c_str(), &info);
    std::string what;
    if (S_ISREG(info.st_mode)) {
      char mode[8];
      std::snprintf(mode, sizeof mode, "%o", info.st_mode & 07777);
      std::string bytes = ReadFile(path);
      if (bytes.size() > 64) bytes = "<" + std::to_string(bytes.size()) + " bytes>";
      what = std::string("file ") + mode + " " + bytes;
    } else if (S_ISLNK(info.st_mode)) {
      what = "link " + std::filesystem::read_symlink(entry.path()).string();
    } else if (S_ISDIR(info.st_mode)) {
      what = "folder";
      DescribeInto(root, entry.path(), listing);
    } else if (S_ISFIFO(info.st_mode)) {
      what = "fifo";
    } else if (S_ISSOCK(info.st_mode)) {
      what = "socket";
    } else if (S_ISCHR(info.st_mode) && info.st_rdev == makedev(1, 3)) {
      what = "null device";
    } else if (S_ISBLK(info.st_mode)) {
      what = "block device";
    } else {
      what = "other";
    }
    listing[entry.path().lexically_relative(root).string()] = what;
  }
}

inline Listing DescribeFolder(const std::filesystem::path& root) {
  Listing listing;
  DescribeInto(root, root, listing);
  return listing;
}

}  // namespace tomvela::testing
