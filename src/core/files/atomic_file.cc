// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/errors/errors.h"
#include "core/platform/platform.h"
#include "core/files/in_place_write.h"
#include "core/files/save_target.h"
#include "core/files/special_file_write.h"

namespace tomvela {
namespace {

// The target's folder, open for the save's name changes and for flushing
// them; a folder one may pass through but not read opens only as a path.
struct Folder {
  UniqueFd fd;
  bool readable = false;
};

Folder OpenFolder(const std::string& folder, const std::string& shown_path) {
  Folder opened{UniqueFd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), true};
  if (!opened.fd.valid()) {
    opened = {UniqueFd(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)), false};
  }
  if (!opened.fd.valid()) throw CreateFileError(shown_path);
  return opened;
}

// A new name is on the disk only once its folder is.
void SyncFolder(const Folder& folder, int file) {
  if (folder.readable) {
    // EINVAL: a file system with nothing to flush for folders.
    if (fsync(folder.fd.get()) != 0 && errno != EINVAL) throw StreamWriteError();
    return;
  }
  // A folder open only as a path cannot be flushed by itself; flushing its
  // whole file system does it.
  if (syncfs(file) != 0) throw StreamWriteError();
}

void CheckWritableTarget(const std::string& shown_path, const SaveTarget& target) {
  if (!target.existing) return;  // a new file
  if (S_ISDIR(target.existing->st_mode) || access(target.path.c_str(), W_OK) != 0) {
    throw CreateFileError(shown_path);
  }
}

}  // namespace

void WriteFileAtomically(const std::string& path,
                         const std::function<void(const ByteSink&)>& produce,
                         Staging staging) {
  if (path.empty()) throw CreateFileError(path);
  const SaveTarget target = ResolveSaveTarget(path);
  if (target.existing && !S_ISREG(target.existing->st_mode) &&
      !S_ISDIR(target.existing->st_mode)) {
    WriteToSpecialFile(path, target.path, target.existing->st_mode, produce);
    return;
  }
  CheckWritableTarget(path, target);
  const Folder folder = OpenFolder(target.folder, path);
  std::optional<mode_t> replaced_mode;
  if (target.existing) replaced_mode = target.existing->st_mode;
  std::optional<StagedFile> file =
      StagedFile::Create(folder.fd.get(), staging, replaced_mode, path);
  if (!file) {
    // The folder takes no new file from this process; the old one can
    // still be written in place.
    if (!target.existing) throw CreateFileError(path);
    const UniqueFd scratch = MakeScratchFile(path);
    produce([&](std::string_view bytes) { WriteAll(scratch.get(), bytes); });
    WriteInPlace(path, target.path, scratch.get());
    return;
  }
  produce([&](std::string_view bytes) { file->Write(bytes); });
  // Replacing another user's file would make it this process's own.
  if (target.existing && !file->KeepOwnerAndMode(*target.existing)) {
    WriteInPlace(path, target.path, file->fd());
    return;
  }
  file->Sync();
  // A sticky folder lets only a file's owner rename over it.
  if (!file->Replace(target.name)) {
    WriteInPlace(path, target.path, file->fd());
    return;
  }
  SyncFolder(folder, file->fd());
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, Staging staging) {
  WriteFileAtomically(path, [&](const ByteSink& sink) { sink(bytes); }, staging);
}

}  // namespace tomvela
