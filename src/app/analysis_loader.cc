// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysis_loader.h"

#include <QApplication>
#include <exception>
#include <new>

#include "core/errors/errors.h"
#include "core/language/language.h"

namespace tomvela::app {
namespace {

// Moves results from a worker thread to the GUI thread through done_, a queue locked by mutex_ and
// drained by a timer. Load starts both sides; the worker pushes each file as it is read and sets
// finished_ after its last push. Poll delivers until the queue is empty, then joins the worker if
// finished_ was already set. Cancel and the normal finish both close through End.
constexpr int kPollMilliseconds = 30;

LoadedFile ReadOne(const std::string& path, const analysis::CurveDefaults& defaults,
                   const std::stop_token& stop) {
  LoadedFile file{path, {}, {}, defaults};
  try {
    for (analysis::SessionCurve& curve : analysis::LoadMeasured(path, defaults)) {
      if (stop.stop_requested()) break;
      CurveGraphs graphs = GraphsOf(analysis::PointsOf(curve));
      analysis::FitPlot fit = analysis::FitOf(curve);
      file.curves.push_back({std::move(curve), std::move(graphs), std::move(fit)});
    }
  } catch (const std::bad_alloc&) {
    // Curves converted before the failure are dropped, so a file comes back with curves or with an
    // error, not both.
    file.curves.clear();
    file.error = Translate(messages::kOutOfMemory);
  } catch (const std::exception& e) {
    file.curves.clear();
    file.error = e.what();
  }
  return file;
}

}  // namespace

AnalysisLoader::AnalysisLoader(std::function<void(LoadedFile)> deliver,
                               std::function<void(bool)> set_loading)
    : deliver_(std::move(deliver)), set_loading_(std::move(set_loading)) {
  poll_.setInterval(kPollMilliseconds);
  connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
}

AnalysisLoader::~AnalysisLoader() {
  worker_.request_stop();
  if (worker_.joinable()) worker_.join();
}

bool AnalysisLoader::Load(std::vector<std::string> paths, analysis::CurveDefaults defaults) {
  if (loading_ || paths.empty()) return false;
  if (worker_.joinable()) worker_.join();
  loading_ = true;
  finished_.store(false);
  set_loading_(true);
  poll_.start();
  worker_ = std::jthread(
      [this, paths = std::move(paths), defaults = std::move(defaults)](std::stop_token stop) {
        for (const std::string& path : paths) {
          if (stop.stop_requested()) break;
          LoadedFile file = ReadOne(path, defaults, stop);
          const std::lock_guard lock(mutex_);
          done_.push_back(std::move(file));
        }
        finished_.store(true, std::memory_order_release);
      });
  return true;
}

void AnalysisLoader::Cancel() {
  if (!loading_) return;
  worker_.request_stop();
  // Joined before the queue is cleared, so no file can be pushed afterwards, and without holding
  // mutex_, which the worker may still need for its last push.
  worker_.join();
  {
    const std::lock_guard lock(mutex_);
    done_.clear();
  }
  End();
}

void AnalysisLoader::Poll() {
  // A delivery's error box runs an event loop of its own; the files behind
  // it wait until it is closed, so the boxes come one after another.
  if (delivering_ || QApplication::activeModalWidget()) return;
  // Read before the queue is drained. If it were read afterwards, the worker could push its last
  // file and finish just after the queue looked empty, and End would stop the timer with that file
  // undelivered.
  const bool finished = finished_.load(std::memory_order_acquire);
  delivering_ = true;
  for (;;) {
    LoadedFile file;
    {
      const std::lock_guard lock(mutex_);
      if (done_.empty()) break;
      file = std::move(done_.front());
      done_.pop_front();
    }
    deliver_(std::move(file));
    if (!loading_) break;  // cancelled by the delivery
  }
  delivering_ = false;
  // If the delivery cancelled, the worker is already joined, and a second join would throw.
  if (finished && loading_) {
    worker_.join();
    End();
  }
}

void AnalysisLoader::End() {
  poll_.stop();
  loading_ = false;
  set_loading_(false);
}

}  // namespace tomvela::app
