// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/calculator/background_runner.h"

#include "app/widgets/dialogs.h"
#include "app/calculator/run_progress_window.h"

namespace tomvela::app {

// Runs a job on worker_ and brings its outcome back to the GUI thread. The worker posts null or
// the job's exception, which is kept in error_ until Finish calls the finish callback or reports
// the error. Cancel skips Finish, but both paths clean up through EndRun.
BackgroundRunner::BackgroundRunner(QWidget& main_window,
                                   std::function<void(bool running)> set_running)
    : set_running_(std::move(set_running)),
      progress_(std::make_unique<RunProgressWindow>(main_window, [this] { Cancel(); })),
      worker_({.deliver = [this](std::exception_ptr error) { error_ = std::move(error); },
               .tick = [this] { progress_->SetFraction(job_->Fraction()); },
               .delivered = {},
               .done = [this] { Finish(); }}) {}

BackgroundRunner::~BackgroundRunner() { Cancel(); }

void BackgroundRunner::Launch(std::shared_ptr<RunJob> job, std::function<void()> finish) {
  // Copied before the parameter is moved into the worker's lambda; job_ serves the progress ticks
  // and running().
  job_ = job;
  finish_ = std::move(finish);
  error_ = nullptr;
  set_running_(true);
  progress_->Open();
  worker_.Run([job = std::move(job)](std::stop_token stop, const auto& post) {
    try {
      job->Compute(stop);
      post(nullptr);
    } catch (...) {
      post(std::current_exception());
    }
  });
}

void BackgroundRunner::Cancel() {
  if (!running()) return;
  // Must come before EndRun, because a tick dereferences job_, which EndRun resets.
  worker_.Cancel();
  EndRun();
}

void BackgroundRunner::Finish() {
  const std::exception_ptr error = error_;
  std::shared_ptr<RunJob> job = job_;
  std::function<void()> finish = std::move(finish_);
  // Ended before the callback or error box runs, so running() is already false there; the locals
  // above keep what EndRun clears.
  EndRun();
  RunGuarded([&] {
    if (error) std::rethrow_exception(error);
    finish();
  });
  // The job now holds the outputs it replaced: hundreds of megabytes after a
  // long run, freed on the worker rather than between two events.
  finish = nullptr;
  // Assigning over a jthread that is still freeing an earlier job waits for it first.
  disposal_ = std::jthread([job = std::move(job)]() mutable { job.reset(); });
}

void BackgroundRunner::EndRun() {
  progress_->hide();
  job_.reset();
  finish_ = nullptr;
  error_ = nullptr;
  set_running_(false);
}

}  // namespace tomvela::app
