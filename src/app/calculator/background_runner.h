// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Long runs on a worker thread (core/session/background_runs.h), so the
// windows stay responsive: while one computes, the progress window shows how
// far it is and offers to cancel, and the commands that would touch the logs
// or start another run are off. When the job has computed, its finish runs on
// the GUI thread (the outputs go on show in one step, then the run's message
// if any); a cancel drops the job, and the logs and charts stay as they were.
//
//   TakesLong(n) -> n > long_run_points() (kLongRunPoints unless set)
//   Launch(job, finish) -> commands off, progress shown; later finish(),
//   commands on again
//   Cancel() -> the worker stops within kPointsPerStopCheck points and is
//   joined; finish is never called

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

#include "app/widgets/polled_worker.h"
#include "core/session/session.h"

class QWidget;

namespace tomvela::app {

class RunProgressWindow;

// About 0.2 s of computing or less: a run computes 8 to 12 million points a
// second on a current desktop machine (a C-V and a 1/C²-V point each count).
inline constexpr std::size_t kLongRunPoints = 1'500'000;

class BackgroundRunner final : public BackgroundRuns {
 public:
  // set_running(true) when a run starts, (false) when it has ended either
  // way.
  BackgroundRunner(QWidget& main_window, std::function<void(bool running)> set_running);
  // Cancels the run in progress and waits for the worker.
  ~BackgroundRunner() override;

  bool TakesLong(std::size_t points) const override { return points > long_run_points_; }
  void Launch(std::shared_ptr<RunJob> job, std::function<void()> finish) override;
  // Stops the run in progress, if any, keeping what is on show.
  void Cancel();

  bool running() const { return job_ != nullptr; }
  std::size_t long_run_points() const { return long_run_points_; }
  void set_long_run_points(std::size_t points) { long_run_points_ = points; }
  RunProgressWindow& progress_window() const { return *progress_; }

 private:
  void Finish();
  void EndRun();

  std::function<void(bool running)> set_running_;
  std::size_t long_run_points_ = kLongRunPoints;
  std::unique_ptr<RunProgressWindow> progress_;
  std::shared_ptr<RunJob> job_;
  std::function<void()> finish_;
  std::exception_ptr error_;  // what the job threw; null when it computed
  // Frees a finished job's outputs off the GUI thread.
  std::jthread disposal_;
  // Last, so that its worker is joined before the job and the window it touches go.
  PolledWorker<std::exception_ptr> worker_;
};

}  // namespace tomvela::app
