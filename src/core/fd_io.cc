/*
 * Writes a whole buffer to a descriptor, going on after partial writes and interrupted calls;
 * empty input makes no system call.
 */
#include "core/fd_io.h"

#include <unistd.h>

#include <cerrno>

#include "core/error.h"

namespace tomvela {

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw StreamWriteError();
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace tomvela
