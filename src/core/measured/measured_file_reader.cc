// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/measured/measured_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "core/measured/measured_text_parser.h"
#include "core/measured/reader_messages.h"
#include "core/errors/errors.h"
#include "core/platform/platform.h"

namespace tomvela::analysis {
namespace {

// Big enough that the calls cost nothing beside the parsing, small enough
// to stay in the cache.
constexpr std::size_t kReadPiece = 1 << 20;

Error OpenError(const std::string& path, int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return Error(reader_messages::NotFound(path));
    case EACCES:
    case EPERM:
      return Error(reader_messages::NoPermission(path));
    case EISDIR:
      return Error(reader_messages::IsFolder(path));
    default:
      return Error(reader_messages::CannotRead(path));
  }
}

// Opens path for reading and tells its size; a folder, a FIFO or a device
// is refused.
UniqueFd OpenRegularFile(const std::string& path, std::size_t& size) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer, forever if none
  // comes.
  UniqueFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) throw OpenError(path, errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) throw Error(reader_messages::CannotRead(path));
  if (S_ISDIR(info.st_mode)) throw Error(reader_messages::IsFolder(path));
  if (!S_ISREG(info.st_mode)) throw Error(reader_messages::NotRegularFile(path));
  size = static_cast<std::size_t>(info.st_size);
  const int flags = ::fcntl(file.get(), F_GETFL);
  if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    throw Error(reader_messages::CannotRead(path));
  }
  ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
  return file;
}

}  // namespace

MeasuredFile ReadMeasuredFile(const std::string& path, const ColumnChoice& choice) {
  std::size_t size = 0;
  const UniqueFd file = OpenRegularFile(path, size);
  MeasuredTextParser parser(path, choice);
  parser.ExpectBytes(size);
  const auto piece = std::make_unique<char[]>(kReadPiece);
  for (;;) {
    const ssize_t got = ::read(file.get(), piece.get(), kReadPiece);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw OpenError(path, errno);
    }
    if (got == 0) break;
    parser.Take({piece.get(), static_cast<std::size_t>(got)});
  }
  return parser.Finish();
}

}  // namespace tomvela::analysis
