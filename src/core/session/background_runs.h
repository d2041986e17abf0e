// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a runner sends a run it expects to take long, so that the window that
// started it stays responsive: the desktop program computes the job on a
// worker thread, shows its progress with a way to cancel it, and finishes it
// on its own thread. A runner without one (tomvela-cli) computes every run at
// once.
//
//   TakesLong(10'000'000 points) -> true; Launch(job, finish): returns at once;
//   later, on the launching thread, finish() when job computed; never when the
//   user cancelled or the program ended first.

#include <cstddef>
#include <functional>
#include <memory>

#include "core/session/run_job.h"

namespace tomvela {

class BackgroundRuns {
 public:
  virtual ~BackgroundRuns() = default;
  // Whether a run of this many points, over all the characteristics it
  // sweeps, goes to Launch rather than being computed at once.
  virtual bool TakesLong(std::size_t points) const = 0;
  // Computes job away from the calling thread; calls finish on the calling
  // thread once job->Compute has returned anything but kStopped. One job at a
  // time: the commands that would start another are off meanwhile.
  virtual void Launch(std::shared_ptr<RunJob> job, std::function<void()> finish) = 0;
};

}  // namespace tomvela
