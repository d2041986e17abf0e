// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Names to remove should the process be ended by Ctrl+C (SIGINT), SIGTERM or
// SIGHUP while they exist. A staged file's name (staged_file.h) lives from
// its making until it replaces the target or is removed; a signal in between
// would otherwise leave a hidden file as large as the save behind.
//
// While any RemoveOnInterrupt lives, each of the three signals whose
// disposition is the default one (ending the process) is caught: the handler
// removes every registered name, puts the default back and raises the signal
// again, so the process still ends by it. A signal the program handles or
// ignores is left to the program. When the last guard goes, the default
// dispositions are back. Saves on several threads may hold guards at once.
//   {
//     RemoveOnInterrupt guard(folder_fd, ".tomvela-12-0");
//     // SIGTERM here: <folder>/.tomvela-12-0 is removed, the process ends by SIGTERM
//   }

#include <string>

namespace tomvela {

class RemoveOnInterrupt {
 public:
  // The longest name that can be registered; longer ones are not removed.
  static constexpr std::size_t kMaxName = 63;

  // folder is an open descriptor that outlives the guard.
  RemoveOnInterrupt(int folder, const std::string& name);
  ~RemoveOnInterrupt();
  RemoveOnInterrupt(const RemoveOnInterrupt&) = delete;
  RemoveOnInterrupt& operator=(const RemoveOnInterrupt&) = delete;

 private:
  int slot_ = -1;  // -1 when the name could not be registered
};

}  // namespace tomvela
