// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/staged_file.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <utility>

#include "core/errors/errors.h"
#include "core/platform/platform.h"

namespace tomvela {
namespace {

bool NoRight(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// Unique among this process's saves; O_EXCL and link's EEXIST settle a clash
// with anyone else's file.
std::string NextTemporaryName() {
  static std::atomic<unsigned> counter{0};
  return ".tomvela-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

// umask() reads the mask only by setting it, which would race with a save
// on another thread; the kernel shows it here.
std::optional<mode_t> ProcessUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0) {
      return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    }
  }
  return std::nullopt;
}

// A folder's default ACL sets a new file's mode in place of the umask.
bool HasDefaultAcl(int folder) {
  return fgetxattr(folder, "system.posix_acl_default", nullptr, 0) > 0;
}

// The mode a staged file is made with; the kernel takes the umask off it.
mode_t CreationMode(std::optional<mode_t> replaced_mode) {
  return replaced_mode ? (*replaced_mode & 0600) : 0666;
}

// An unnamed file in folder, -1 when there is none to be had; errno then
// says whether the folder refused (NoRight) or the system has no such files.
// Naming it later goes through /proc.
int CreateUnnamed(int folder, std::optional<mode_t> replaced_mode) {
  if (access("/proc/self/fd", X_OK) != 0) {
    errno = EOPNOTSUPP;
    return -1;
  }
  const int fd = openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, CreationMode(replaced_mode));
  if (fd < 0 || replaced_mode) return fd;
  // Kernels before 6.0 leave the umask out for unnamed files on file
  // systems without ACLs; a new file must not end up more readable than
  // one made by open() would be.
  struct stat info {};
  const std::optional<mode_t> mask = ProcessUmask();
  if (fstat(fd, &info) != 0 || !mask) {
    close(fd);
    errno = EOPNOTSUPP;
    return -1;
  }
  if ((info.st_mode & *mask & 0777) != 0 && !HasDefaultAcl(folder)) {
    fchmod(fd, info.st_mode & 0777 & ~*mask);
  }
  return fd;
}

}  // namespace

std::optional<StagedFile> StagedFile::Create(int folder, Staging staging,
                                             std::optional<mode_t> replaced_mode,
                                             const std::string& shown_path) {
  if (staging == Staging::kUnnamedWherePossible) {
    const int fd = CreateUnnamed(folder, replaced_mode);
    if (fd >= 0) return StagedFile(folder, UniqueFd(fd), "", nullptr, shown_path);
    if (NoRight(errno)) return std::nullopt;
    // EOPNOTSUPP, EISDIR (a kernel without O_TMPFILE), EINVAL: a named file
    // instead; any other failure, that one's creation reports as well.
  }
  int error = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = NextTemporaryName();
    // Guarded before it exists: there is no moment when it is not.
    auto guard = std::make_unique<RemoveOnInterrupt>(folder, name);
    const int fd = openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                          CreationMode(replaced_mode));
    error = errno;
    if (fd >= 0) {
      return StagedFile(folder, UniqueFd(fd), std::move(name), std::move(guard), shown_path);
    }
    if (error != EEXIST) break;
  }
  if (NoRight(error)) return std::nullopt;
  throw CreateFileError(shown_path);
}

StagedFile::StagedFile(int folder, UniqueFd fd, std::string name,
                       std::unique_ptr<RemoveOnInterrupt> name_guard, std::string shown_path)
    : folder_(folder), fd_(std::move(fd)), name_(std::move(name)),
      name_guard_(std::move(name_guard)), shown_path_(std::move(shown_path)) {}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : folder_(other.folder_), fd_(std::move(other.fd_)), name_(std::exchange(other.name_, "")),
      name_guard_(std::move(other.name_guard_)), shown_path_(std::move(other.shown_path_)) {}

StagedFile::~StagedFile() { Unlink(); }

void StagedFile::Unlink() {
  if (!name_.empty()) unlinkat(folder_, name_.c_str(), 0);
  name_.clear();
  name_guard_.reset();
}

void StagedFile::Write(std::string_view bytes) { WriteAll(fd(), bytes); }

bool StagedFile::KeepOwnerAndMode(const struct stat& replaced) {
  struct stat mine {};
  if (fstat(fd(), &mine) != 0) return false;
  if ((mine.st_uid != replaced.st_uid || mine.st_gid != replaced.st_gid) &&
      fchown(fd(), replaced.st_uid, replaced.st_gid) != 0) {
    return false;
  }
  // After the chown, which clears set-user-ID and set-group-ID bits.
  return fchmod(fd(), replaced.st_mode & 07777) == 0;
}

void StagedFile::Sync() {
  if (fsync(fd()) != 0) throw StreamWriteError();
}

bool StagedFile::Replace(const std::string& name) {
  if (name_.empty()) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd());
    // A new target: linked in under its own name, which never replaces a
    // file, so no other name is ever seen.
    if (linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != EEXIST) throw CreateFileError(shown_path_);
    for (int attempt = 0; name_.empty(); ++attempt) {
      std::string temporary = NextTemporaryName();
      auto guard = std::make_unique<RemoveOnInterrupt>(folder_, temporary);
      if (linkat(AT_FDCWD, self.c_str(), folder_, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        name_ = std::move(temporary);
        name_guard_ = std::move(guard);
      } else if (errno != EEXIST || attempt == 100) {
        throw CreateFileError(shown_path_);
      }
    }
  }
  if (renameat(folder_, name_.c_str(), folder_, name.c_str()) == 0) {
    name_.clear();
    name_guard_.reset();
    return true;
  }
  const int error = errno;
  Unlink();
  if (error == EPERM || error == EACCES) return false;
  throw CreateFileError(shown_path_);
}

}  // namespace tomvela
