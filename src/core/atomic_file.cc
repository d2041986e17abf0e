/*
 * Streams content into a temporary file beside the target, then renames that file over it.
 * WriteFileAtomically resolves links first and checks the target before produce runs, so an
 * unusable path fails before any content is generated. Every sink call appends to the one
 * TemporaryFile, and Commit comes last; an exception before that leaves the removal to the
 * destructor.
 */
#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "core/error.h"
#include "core/save_target.h"

namespace tomvela {
namespace {

// "d/a.txt" gives "d", "/a.txt" gives "/" and "a.txt" gives ".". The temporary goes in this folder
// because rename cannot cross file systems.
std::string FolderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A new, unused name beside the target; O_EXCL makes the creation the test.
int CreateTemporary(const std::string& target, std::string& temp_path) {
  // The process id separates processes and the counter separates saves within one, threads
  // included.
  static std::atomic<unsigned> counter{0};
  const std::string stem = FolderOf(target) + "/." + BaseNameOf(target) + ".tomvela-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp_path = stem + std::to_string(getpid()) + "-" + std::to_string(counter++);
    int fd = open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a taken name is worth another try; a missing folder or right would fail the same way
    // again.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

class TemporaryFile {
 public:
  // shown_path is the name the user chose; target is where it really lands.
  TemporaryFile(const std::string& shown_path, const std::string& target)
      : shown_path_(shown_path) {
    fd_ = CreateTemporary(target, path_);
    // A throw from the constructor runs no destructor, and there is no file to remove yet.
    if (fd_ < 0) throw CreateFileError(shown_path);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) close(fd_);
    if (!committed_) unlink(path_.c_str());
  }

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      ssize_t written = write(fd_, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) throw StreamWriteError();
      // write may take only part of the bytes, so the loop goes on with the rest.
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  // The replaced file keeps its permissions, as it would if written in place.
  void Commit(const std::string& target) {
    struct stat old_info {};
    // The mask drops the file type bits: 0100644 becomes 0644.
    if (stat(target.c_str(), &old_info) == 0) fchmod(fd_, old_info.st_mode & 07777);
    int fd = fd_;
    // Given up before close, so that the destructor cannot close the same number again after a
    // failure.
    fd_ = -1;
    // A deferred write error (a full disk on some file systems) shows up at close.
    if (close(fd) != 0) throw StreamWriteError();
    if (rename(path_.c_str(), target.c_str()) != 0) throw CreateFileError(shown_path_);
    committed_ = true;
  }

 private:
  std::string shown_path_;
  std::string path_;
  int fd_ = -1;
  bool committed_ = false;
};

// rename asks for rights on the folder, not on the file, so without this check a read-only file
// would be replaced.
void CheckWritableTarget(const std::string& shown_path, const std::string& target) {
  struct stat info {};
  if (stat(target.c_str(), &info) != 0) return;  // a new file
  if (S_ISDIR(info.st_mode) || access(target.c_str(), W_OK) != 0) {
    throw CreateFileError(shown_path);
  }
}

}  // namespace

void WriteFileAtomically(const std::string& path,
                         const std::function<void(const ByteSink&)>& produce) {
  if (path.empty()) throw CreateFileError(path);
  const std::string target = ResolveSaveTarget(path).path;
  CheckWritableTarget(path, target);
  TemporaryFile file(path, target);
  produce([&](std::string_view bytes) { file.Write(bytes); });
  file.Commit(target);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  WriteFileAtomically(path, [&](const ByteSink& sink) { sink(bytes); });
}

}  // namespace tomvela
