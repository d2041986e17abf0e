// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/fd_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "core/errors/errors.h"

namespace tomvela {

// Moves bytes between descriptors in loops, because one call may transfer fewer than asked. An
// interrupted call is repeated, and other failures or a zero result throw, leaving whatever was
// already written in place.
void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw StreamWriteError();
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void CopyWhole(int from, int to) {
  struct stat info {};
  if (fstat(from, &info) != 0) throw StreamWriteError();
  // Positioned reads and writes leave both offsets alone, so the copy does
  // not depend on where earlier writes left them.
  std::vector<char> buffer(1 << 20);
  off_t at = 0;
  // The size is read once, so a source that shrinks during the copy ends in a throw at end of
  // file.
  while (at < info.st_size) {
    const ssize_t got = pread(from, buffer.data(), buffer.size(), at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw StreamWriteError();
    std::string_view piece(buffer.data(), static_cast<std::size_t>(got));
    while (!piece.empty()) {
      const ssize_t put = pwrite(to, piece.data(), piece.size(), at);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) throw StreamWriteError();
      piece.remove_prefix(static_cast<std::size_t>(put));
      // Advancing with each write keeps both calls aligned: after 4 of 10 bytes, the other 6 go to
      // offset 4.
      at += put;
    }
  }
  // Cuts off the old tail when the target was longer than the source.
  if (ftruncate(to, info.st_size) != 0) throw StreamWriteError();
}

}  // namespace tomvela
