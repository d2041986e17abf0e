// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Work on a worker thread whose results reach the GUI thread from a poll of
// the event loop, so that the windows stay responsive while it runs: every
// 30 ms, and at once when a result is posted or the work ends, unless a poll
// delivered less than 30 ms before (the next tick then takes the result with
// any that follow it, and what they change is drawn once). Work given
// while some runs waits its turn on the same worker. Each result is
// delivered in the order posted; while a box of the user's is open (or a
// delivery's own box is), deliveries wait, so boxes come one after another.
// A poll delivers for about 20 ms at most, and no more than most_per_poll
// results, then lets the event loop turn before the next, so that a thousand
// small results never hold the windows still, nor does what delivered draws
// for them. delivered runs after each poll that delivered something (to draw
// what the poll's results changed once); done runs on the GUI thread once
// everything run is delivered.
//
//   PolledWorker<int> worker({.deliver = show, .tick = {}, .delivered = {}, .done = finished});
//   worker.Run([](std::stop_token, const auto& post) { post(1); post(2); });
//     -> busy(); later, on the GUI thread: show(1), show(2), finished(); !busy()
//   worker.Run(a); worker.Run(b) -> b starts when a returns
//   PolledWorker<int> few(handlers, 8) -> at most 8 results a poll
//   Cancel() -> the running work is asked to stop and joined; what it posted
//               and the work still waiting are dropped; done is not called

#include <QApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>
#include <deque>
#include <cstddef>
#include <functional>
#include <limits>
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
    std::function<void()> delivered;
    std::function<void()> done;
  };

  explicit PolledWorker(Handlers handlers,
                        std::size_t most_per_poll = std::numeric_limits<std::size_t>::max())
      : handlers_(std::move(handlers)), most_per_poll_(most_per_poll) {
    poll_.setInterval(kPollMilliseconds);
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { Poll(false); });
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
  // A poll's deliveries, well inside a frame, with room for what delivered draws.
  static constexpr int kDeliverMilliseconds = 20;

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
        &poll_, [this] { Poll(true); }, Qt::QueuedConnection);
  }

  void Poll(bool woken) {
    if (!busy_) return;
    if (woken && last_delivery_.isValid() && last_delivery_.elapsed() < kPollMilliseconds) return;
    if (handlers_.tick) handlers_.tick();
    if (delivering_ || QApplication::activeModalWidget()) return;
    delivering_ = true;
    bool ended = false;
    bool any = false;
    bool more = false;
    std::size_t count = 0;
    QElapsedTimer spent;
    spent.start();
    while (busy_) {
      if (any && (spent.elapsed() >= kDeliverMilliseconds || count >= most_per_poll_)) {
        more = true;  // the rest after the event loop has turned
        break;
      }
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
      any = true;
      ++count;
      handlers_.deliver(std::move(result));  // may cancel
    }
    delivering_ = false;
    if (any) {
      if (handlers_.delivered) handlers_.delivered();
      last_delivery_.start();
    }
    if (more) return;  // at the next tick, after the event loop has turned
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
  std::size_t most_per_poll_;
  QTimer poll_;
  bool busy_ = false;
  bool delivering_ = false;
  QElapsedTimer last_delivery_;  // since the last poll that delivered
  std::mutex mutex_;
  std::deque<Work> work_;       // guarded by mutex_
  std::deque<Result> results_;  // guarded by mutex_
  bool worker_idle_ = true;     // guarded by mutex_: the worker has no work and returns
  std::jthread worker_;
};

}  // namespace tomvela::app
