// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/special_file_write.h"

#include <fcntl.h>
#include <signal.h>
#include <time.h>

#include <cerrno>

#include "core/errors/errors.h"
#include "core/platform/platform.h"

namespace tomvela {
namespace {

// A reader that goes away would end the whole program by SIGPIPE. That
// signal goes to the thread that wrote, so blocking it there for the save
// turns it into the write's EPIPE; the SIGPIPE the save caused is taken back
// before the thread's mask is restored.
class SigpipeBlocked {
 public:
  SigpipeBlocked() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &saved_mask_);
    sigset_t pending;
    sigpending(&pending);
    was_pending_ = sigismember(&pending, SIGPIPE) == 1;
  }
  ~SigpipeBlocked() {
    if (!was_pending_) {
      const timespec no_wait{};
      while (sigtimedwait(&pipe_, nullptr, &no_wait) > 0) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &saved_mask_, nullptr);
  }
  SigpipeBlocked(const SigpipeBlocked&) = delete;
  SigpipeBlocked& operator=(const SigpipeBlocked&) = delete;

 private:
  sigset_t pipe_{};
  sigset_t saved_mask_{};
  bool was_pending_ = false;
};

}  // namespace

void WriteToSpecialFile(const std::string& shown_path, const std::string& path, mode_t type,
                        const std::function<void(const ByteSink&)>& produce) {
  if (!S_ISFIFO(type) && !S_ISCHR(type)) throw NotRegularFileError(shown_path);
  // Without O_NONBLOCK, opening a FIFO that nobody reads would wait for a
  // reader for ever; with it, the open fails at once with ENXIO.
  const UniqueFd fd(open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid()) {
    if (errno == ENXIO && S_ISFIFO(type)) throw NoReaderError(shown_path);
    throw CreateFileError(shown_path);
  }
  // Open now, the writes wait for a slow reader as they should.
  const int flags = fcntl(fd.get(), F_GETFL);
  if (flags < 0 || fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    throw CreateFileError(shown_path);
  }
  const SigpipeBlocked no_sigpipe;
  produce([&](std::string_view bytes) { WriteAll(fd.get(), bytes); });
}

}  // namespace tomvela
