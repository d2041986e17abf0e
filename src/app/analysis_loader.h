// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reads and analyses measured files on a worker thread, so that a file of a
// million points leaves the windows responsive. Each file's curves, with
// their plots in the charts' units, come back to the GUI thread one file at
// a time, in the order given, from a poll of the event loop; a file that
// cannot be read comes back with the reader's message instead.
//
//   Load({"a.txt", "missing.txt"}, defaults)
//     -> set_loading(true); later deliver({a.txt, 1 curve}),
//        deliver({missing.txt, error "ファイル missing.txt を開けません…"}), set_loading(false)
//   Cancel() -> the worker stops after the curve it is on and is joined;
//               nothing more is delivered

#include <QObject>
#include <QTimer>
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "chart/curve_graphs.h"
#include "core/workspace/workspace.h"

namespace tomvela::app {

struct LoadedCurve {
  analysis::SessionCurve curve;
  CurveGraphs graphs;
  analysis::FitPlot fit;
};

struct LoadedFile {
  std::string path;
  std::vector<LoadedCurve> curves;
  std::string error;                 // the message for the user; empty when read
  analysis::CurveDefaults defaults;  // what the curves were read with
};

class AnalysisLoader final : public QObject {
 public:
  AnalysisLoader(std::function<void(LoadedFile)> deliver, std::function<void(bool)> set_loading);
  // Cancels and waits for the worker.
  ~AnalysisLoader() override;

  // Starts reading paths in order; refused (false) while a load is on.
  bool Load(std::vector<std::string> paths, analysis::CurveDefaults defaults);
  void Cancel();
  bool loading() const { return loading_; }

 private:
  void Poll();
  void End();

  std::function<void(LoadedFile)> deliver_;
  std::function<void(bool)> set_loading_;
  QTimer poll_;
  bool loading_ = false;
  bool delivering_ = false;
  std::mutex mutex_;
  std::deque<LoadedFile> done_;  // guarded by mutex_
  std::atomic<bool> finished_{false};
  std::jthread worker_;
};

}  // namespace tomvela::app
