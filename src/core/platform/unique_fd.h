// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A file descriptor that closes itself.
//   UniqueFd fd(open("a.txt", O_RDONLY));  fd.get() -> the descriptor, or -1
//   when open failed; closed when fd goes out of scope or is reset.

#include <unistd.h>

#include <utility>

namespace tomvela {

class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    reset(std::exchange(other.fd_, -1));
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() { reset(); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  void reset(int fd = -1) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

}  // namespace tomvela
