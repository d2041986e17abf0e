// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/in_place_write.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "core/errors/errors.h"
#include "core/platform/platform.h"

namespace tomvela {
namespace {

// Whether size bytes fit in the file before any of its bytes change: the
// process's file size limit would cut the copy short, and blocks for what
// the file does not yet have are reserved (without growing it) so that a
// full disk shows here rather than half way through.
void ReserveRoom(int file, off_t size) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      static_cast<rlim_t>(size) > limit.rlim_cur) {
    throw StreamWriteError();
  }
  if (size > 0 && fallocate(file, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS) {
    throw StreamWriteError();
  }
}

}  // namespace

UniqueFd MakeScratchFile(const std::string& shown_path) {
  const char* folder = std::getenv("TMPDIR");
  if (folder == nullptr || *folder == '\0') folder = "/tmp";
  UniqueFd scratch(open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
  // No unnamed file there: memory, which is never left behind either.
  if (!scratch.valid()) scratch.reset(memfd_create("tomvela-save", MFD_CLOEXEC));
  if (!scratch.valid()) throw CreateFileError(shown_path);
  return scratch;
}

void WriteInPlace(const std::string& shown_path, const std::string& path, int source) {
  struct stat source_info {};
  if (fstat(source, &source_info) != 0) throw StreamWriteError();
  // O_NOFOLLOW: the path was resolved to a file; a link put there since is
  // not followed to somewhere else.
  const UniqueFd file(open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  if (!file.valid() || fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    throw CreateFileError(shown_path);
  }
  ReserveRoom(file.get(), source_info.st_size);
  CopyWhole(source, file.get());
  if (fsync(file.get()) != 0) throw StreamWriteError();
}

}  // namespace tomvela
