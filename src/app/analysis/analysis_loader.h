// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reads and analyses measured files on a worker thread, so that a file of a
// million points leaves the windows responsive. Each file's curves, with
// their plots in the charts' units, come back to the GUI thread one file at
// a time, in the order given, from a poll of the event loop; a file that
// cannot be read comes back with the reader's message instead (see
// polled_worker.h for when deliveries wait). A file's C-f sweeps come back
// as spectra for the admittance page, not as curves.
//
//   Load({"a.txt", "missing.txt"}, defaults)
//     -> set_loading(true); later deliver({a.txt, 1 curve}),
//        deliver({missing.txt, error "ファイル missing.txt を開けません…"}), delivered(),
//        set_loading(false)
//   Cancel() -> the worker stops after the curve it is on and is joined;
//               nothing more is delivered

#include <functional>
#include <string>
#include <vector>

#include "app/widgets/polled_worker.h"
#include "chart/overlays/curve_graphs.h"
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
  std::vector<analysis::SpectrumInput> spectra;  // its C-f sweeps, not among curves
  std::string error;  // the message for the user; empty when read
};

class AnalysisLoader {
 public:
  // delivered: after each poll's deliveries, to draw what they added once.
  AnalysisLoader(std::function<void(LoadedFile)> deliver, std::function<void()> delivered,
                 std::function<void(bool)> set_loading);
  // Cancels and waits for the worker.
  ~AnalysisLoader() = default;
  AnalysisLoader(const AnalysisLoader&) = delete;
  AnalysisLoader& operator=(const AnalysisLoader&) = delete;

  // Starts reading paths in order; refused (false) while a load is on.
  bool Load(std::vector<std::string> paths, analysis::CurveDefaults defaults);
  void Cancel();
  bool loading() const { return worker_.busy(); }

 private:
  std::function<void(bool)> set_loading_;
  PolledWorker<LoadedFile> worker_;
};

}  // namespace tomvela::app
