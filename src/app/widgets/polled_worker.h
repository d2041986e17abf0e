// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Work on a worker thread whose results reach the GUI thread from a poll of
// the event loop, so that the windows stay responsive while it runs: every
// 30 ms, and at once when a result is posted or the work ends. Work given
// while some runs waits its turn on the same worker. Each result is
// delivered in the order posted; while a box of the user's is open (or a
// delivery's own box is), deliveries wait, so boxes come one after another.
// done runs on the GUI thread once everything run is delivered.
//
//   PolledWorker<int> worker({.deliver = show, .tick = {}, .done = finished});
//   worker.Run([](std::stop_token, const auto& post) { post(1); post(2); });
//     -> busy(); later, on the GUI thread: show(1), show(2), finished(); !busy()
//   worker.Run(a); worker.Run(b) -> b starts when a returns
//   Cancel() -> the running work is asked to stop and joined; what it posted
//               and the work still waiting are dropped; done is not called

#include <QApplication>
#include <QMetaObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

namespace tomvela::app {

template <typename Result>
class PolledWorker {
 public:
  using Post = std::function<void(Result)>;
  // Runs on the worker; posts its results; should return soon once stop is
  // requested.
  using Work = std::function<void(std::stop_token, const Post&)>;
  struct Handlers {
    std::function<void(Result)> deliver;
    std::function<void()> tick;  // each poll while busy, even while a box is open
    std::function<void()> done;
  };

  explicit PolledWorker(Handlers handlers) : handlers_(std::move(handlers)) {
    poll_.setInterval(kPollMilliseconds);
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { Poll(); });
  }
  // Stops the work and waits for the worker; nothing more is delivered.
  ~PolledWorker() { Stop(); }
  PolledWorker(const PolledWorker&) = delete;
  PolledWorker& operator=(const PolledWorker&) = delete;

  void Run(Work work) {
    {
      const std::lock_guard lock(mutex_);
      work_.push_back(std::move(work));
      if (!worker_idle_) return;  // the worker takes it when done with its own
      worker_idle_ = false;
    }
    // An idle worker has returned, or is about to: the join is short.
    if (worker_.joinable()) worker_.join();
    worker_ = std::jthread([this](std::stop_token stop) { Loop(stop); });
    busy_ = true;
    poll_.start();
  }

  void Cancel() {
    if (!busy_) return;
    Stop();
    poll_.stop();
    busy_ = false;
  }

  // From Run until done or Cancel.
  bool busy() const { return busy_; }

 private:
  // Often enough for a progress bar to move smoothly, seldom enough to cost nothing.
  static constexpr int kPollMilliseconds = 30;

  void Loop(const std::stop_token& stop) {
    const Post post = [this](Result result) {
      {
        const std::lock_guard lock(mutex_);
        results_.push_back(std::move(result));
      }
      WakePoll();
    };
    for (;;) {
      Work work;
      {
        const std::lock_guard lock(mutex_);
        if (work_.empty() || stop.stop_requested()) {
          worker_idle_ = true;
          break;
        }
        work = std::move(work_.front());
        work_.pop_front();
      }
      work(stop, post);
    }
    WakePoll();
  }

  // From the worker: a poll soon, rather than at the next tick. A wake that
  // arrives after Cancel finds nothing to do; one pending when this object
  // goes is dropped with the timer.
  void WakePoll() {
    QMetaObject::invokeMethod(
        &poll_, [this] { Poll(); }, Qt::QueuedConnection);
  }

  void Poll() {
    if (!busy_) return;
    if (handlers_.tick) handlers_.tick();
    if (delivering_ || QApplication::activeModalWidget()) return;
    delivering_ = true;
    bool ended = false;
    while (busy_) {
      Result result;
      {
        const std::lock_guard lock(mutex_);
        if (results_.empty()) {
          ended = worker_idle_;  // so nothing more will come
          break;
        }
        result = std::move(results_.front());
        results_.pop_front();
      }
      handlers_.deliver(std::move(result));  // may cancel
    }
    delivering_ = false;
    if (!ended || !busy_) return;
    worker_.join();
    poll_.stop();
    busy_ = false;
    if (handlers_.done) handlers_.done();
  }

  void Stop() {
    worker_.request_stop();
    if (worker_.joinable()) worker_.join();
    const std::lock_guard lock(mutex_);
    work_.clear();
    results_.clear();
    worker_idle_ = true;
  }

  Handlers handlers_;
  QTimer poll_;
  bool busy_ = false;
  bool delivering_ = false;
  std::mutex mutex_;
  std::deque<Work> work_;       // guarded by mutex_
  std::deque<Result> results_;  // guarded by mutex_
  bool worker_idle_ = true;     // guarded by mutex_: the worker has no work and returns
  std::jthread worker_;
};

}  // namespace tomvela::app
