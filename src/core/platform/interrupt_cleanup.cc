// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/interrupt_cleanup.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace tomvela {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The handler may run on any thread at any moment, so it reads only these
// fixed slots through lock-free atomics: a slot's name is written before its
// folder is published and the folder is withdrawn before the slot is reused.
// A handler racing with a guard's end may unlink a name just renamed away or
// not yet made, which finds nothing; the names carry this process's id, so
// nobody else's file goes by them.
struct Slot {
  std::atomic<bool> taken{false};
  std::atomic<int> folder{-1};  // -1: nothing to remove
  char name[RemoveOnInterrupt::kMaxName + 1] = {};
};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

constexpr int kSlots = 64;
Slot slots[kSlots];

std::mutex guards_mutex;
int live_guards = 0;                        // under guards_mutex
bool caught[std::size(kSignals)] = {};      // under guards_mutex

void RemoveNamesAndReraise(int signal_number) {
  const int saved_errno = errno;
  for (Slot& slot : slots) {
    const int folder = slot.folder.load(std::memory_order_acquire);
    if (folder >= 0) unlinkat(folder, slot.name, 0);
  }
  // Only default dispositions are ever replaced, so the default is what was
  // there before. The raised signal waits until the handler returns and then
  // ends the process as it would have without the save.
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal_number, &default_action, nullptr);
  raise(signal_number);
  errno = saved_errno;
}

void CatchDefaultSignals() {
  struct sigaction ours {};
  ours.sa_handler = RemoveNamesAndReraise;
  sigemptyset(&ours.sa_mask);
  for (int signal_number : kSignals) sigaddset(&ours.sa_mask, signal_number);
  ours.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    struct sigaction current {};
    sigaction(kSignals[i], nullptr, &current);
    caught[i] = !(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_DFL;
    if (caught[i]) sigaction(kSignals[i], &ours, nullptr);
  }
}

void ReleaseSignals() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    if (!caught[i]) continue;
    caught[i] = false;
    struct sigaction current {};
    sigaction(kSignals[i], nullptr, &current);
    // The program may have set its own handler meanwhile; that one stays.
    if (current.sa_handler != RemoveNamesAndReraise) continue;
    current.sa_handler = SIG_DFL;
    current.sa_flags = 0;
    sigemptyset(&current.sa_mask);
    sigaction(kSignals[i], &current, nullptr);
  }
}

}  // namespace

RemoveOnInterrupt::RemoveOnInterrupt(int folder, const std::string& name) {
  {
    std::lock_guard lock(guards_mutex);
    if (live_guards++ == 0) CatchDefaultSignals();
  }
  if (name.size() > kMaxName) return;
  for (int i = 0; i < kSlots; ++i) {
    if (slots[i].taken.exchange(true, std::memory_order_acquire)) continue;
    std::memcpy(slots[i].name, name.c_str(), name.size() + 1);
    slots[i].folder.store(folder, std::memory_order_release);
    slot_ = i;
    return;
  }
}

RemoveOnInterrupt::~RemoveOnInterrupt() {
  if (slot_ >= 0) {
    slots[slot_].folder.store(-1, std::memory_order_release);
    slots[slot_].taken.store(false, std::memory_order_release);
  }
  std::lock_guard lock(guards_mutex);
  if (--live_guards == 0) ReleaseSignals();
}

}  // namespace tomvela
