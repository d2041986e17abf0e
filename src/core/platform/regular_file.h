// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Opening a file that must be a regular file, and reading it in pieces.
//
// OpenRegularFile opens path for reading without waiting on a FIFO (opening
// one blocks until a writer comes, forever if none does), refuses what is not
// a regular file, and hints the kernel that it is read from start to end. The
// caller turns the fault into its own message:
//   OpenRegularFile("a.csv")     -> {fd, size 1234, kNone}
//   OpenRegularFile("missing")   -> {-1, 0, kOpen, ENOENT}
//   OpenRegularFile("/tmp")      -> {-1, 0, kFolder}
//   OpenRegularFile("a.fifo")    -> {-1, 0, kNotRegular}
//
// ReadInPieces reads fd to its end in pieces of up to piece_bytes, handing
// each to take, which returns false to stop early; returns 0, or the errno of
// a read that failed. An interrupted read is retried.
//   ReadInPieces(fd, 1 << 20, [&](std::string_view piece) { ...; return true; }) -> 0

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "core/platform/unique_fd.h"

namespace tomvela {

struct RegularFile {
  enum class Fault { kNone, kOpen, kStatus, kFolder, kNotRegular, kFlags };
  UniqueFd fd;
  std::size_t size = 0;
  Fault fault = Fault::kNone;
  int error = 0;  // errno of the failed open, for kOpen
};

RegularFile OpenRegularFile(const std::string& path);

template <typename Take>
int ReadInPieces(int fd, std::size_t piece_bytes, Take&& take) {
  const auto piece = std::make_unique<char[]>(piece_bytes);
  for (;;) {
    const ssize_t got = ::read(fd, piece.get(), piece_bytes);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0 || !take(std::string_view(piece.get(), static_cast<std::size_t>(got)))) return 0;
  }
}

}  // namespace tomvela
