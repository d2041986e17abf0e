// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/background_runner.h"

#include <QApplication>

#include "app/dialogs.h"
#include "app/run_progress_window.h"

namespace tomvela::app {
namespace {

// Often enough for the bar to move smoothly, seldom enough to cost nothing.
constexpr int kPollMilliseconds = 30;

}  // namespace

BackgroundRunner::BackgroundRunner(QWidget& main_window,
                                   std::function<void(bool running)> set_running)
    : set_running_(std::move(set_running)),
      progress_(std::make_unique<RunProgressWindow>(main_window, [this] { Cancel(); })) {
  poll_.setInterval(kPollMilliseconds);
  connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
}

BackgroundRunner::~BackgroundRunner() { Cancel(); }

void BackgroundRunner::Launch(std::shared_ptr<RunJob> job, std::function<void()> finish) {
  job_ = job;
  finish_ = std::move(finish);
  computed_.store(false);
  error_ = nullptr;
  set_running_(true);
  progress_->Open();
  poll_.start();
  worker_ = std::jthread([this, job = std::move(job)](std::stop_token stop) {
    try {
      job->Compute(stop);
    } catch (...) {
      error_ = std::current_exception();
    }
    computed_.store(true, std::memory_order_release);
  });
}

void BackgroundRunner::Cancel() {
  if (!running()) return;
  worker_.request_stop();
  worker_.join();
  EndRun();
}

void BackgroundRunner::Poll() {
  // Read first, so that a job seen computed shows its last fraction.
  const bool computed = computed_.load(std::memory_order_acquire);
  progress_->SetFraction(job_->Fraction());
  if (!computed) return;
  // A box the user has open keeps the run's end, and its message, waiting.
  if (QApplication::activeModalWidget()) return;
  worker_.join();
  const std::exception_ptr error = error_;
  std::shared_ptr<RunJob> job = job_;
  std::function<void()> finish = std::move(finish_);
  EndRun();
  RunGuarded([&] {
    if (error) std::rethrow_exception(error);
    finish();
  });
  // The job now holds the outputs it replaced: hundreds of megabytes after a
  // long run, freed on the worker rather than between two events.
  finish = nullptr;
  worker_ = std::jthread([job = std::move(job)]() mutable { job.reset(); });
}

void BackgroundRunner::EndRun() {
  poll_.stop();
  progress_->hide();
  job_.reset();
  finish_ = nullptr;
  set_running_(false);
}

}  // namespace tomvela::app
