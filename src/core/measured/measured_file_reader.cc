// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/measured/measured_file_reader.h"

#include <cerrno>

#include "core/errors/errors.h"
#include "core/measured/measured_text_parser.h"
#include "core/measured/reader_messages.h"
#include "core/platform/platform.h"

namespace tomvela::analysis {
namespace {

// Big enough that the calls cost nothing beside the parsing, small enough
// to stay in the cache.
constexpr std::size_t kReadPiece = 1 << 20;

// Turns an errno value into the user's message. A failed open and a failed read both come here, so
// a code without a case of its own, such as EIO, ends in the general CannotRead.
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

// The file's fault as the reader's message.
Error RefusalOf(const std::string& path, const RegularFile& file) {
  // file.error is looked at for kOpen alone; the other faults are told by their kind. kNone would
  // fall to the default, so the caller rules it out first.
  switch (file.fault) {
    case RegularFile::Fault::kOpen:
      return OpenError(path, file.error);
    case RegularFile::Fault::kFolder:
      return Error(reader_messages::IsFolder(path));
    case RegularFile::Fault::kNotRegular:
      return Error(reader_messages::NotRegularFile(path));
    default:
      return Error(reader_messages::CannotRead(path));
  }
}

}  // namespace

MeasuredFile ReadMeasuredFile(const std::string& path, const ColumnChoice& choice) {
  const RegularFile file = OpenRegularFile(path);
  if (file.fault != RegularFile::Fault::kNone) throw RefusalOf(path, file);
  MeasuredTextParser parser(path, choice);
  // Comes before the first piece because the parser passes the size on when it starts its table,
  // which can happen while that piece is taken.
  parser.ExpectBytes(file.size);
  const int error = ReadInPieces(file.fd.get(), kReadPiece, [&parser](std::string_view piece) {
    parser.Take(piece);
    return true;
  });
  // Checked before Finish, so a read that broke off gives an error and not the curves of half a
  // file.
  if (error != 0) throw OpenError(path, error);
  return parser.Finish();
}

}  // namespace tomvela::analysis
