// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace tomvela {
namespace {

// Opens a path and hands back a descriptor only when it leads to a regular file. Every refusal
// goes through Refused, which returns a fresh result with no descriptor, while the half-built one
// closes its own on return.
RegularFile Refused(RegularFile::Fault fault, int error = 0) {
  RegularFile file;
  file.fault = fault;
  file.error = error;
  return file;
}

}  // namespace

RegularFile OpenRegularFile(const std::string& path) {
  RegularFile file;
  file.fd.reset(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!file.fd.valid()) return Refused(RegularFile::Fault::kOpen, errno);
  struct stat info {};
  // Asks the open descriptor, not the path, so the answer holds for the very file that will be
  // read.
  if (::fstat(file.fd.get(), &info) != 0) return Refused(RegularFile::Fault::kStatus);
  if (S_ISDIR(info.st_mode)) return Refused(RegularFile::Fault::kFolder);
  if (!S_ISREG(info.st_mode)) return Refused(RegularFile::Fault::kNotRegular);
  file.size = static_cast<std::size_t>(info.st_size);
  // Blocking again: a regular file is then read as usual.
  const int flags = ::fcntl(file.fd.get(), F_GETFL);
  // F_SETFL replaces the status flags as a whole, hence the read of the current ones first.
  if (flags < 0 || ::fcntl(file.fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
    return Refused(RegularFile::Fault::kFlags);
  ::posix_fadvise(file.fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
  return file;
}

}  // namespace tomvela
