// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysis/analysis_loader.h"

#include <exception>
#include <new>

#include "core/errors/errors.h"
#include "core/language/language.h"

namespace tomvela::app {
namespace {

// Reads and analyses measured files on a worker and hands each one back as a LoadedFile. Load
// passes the paths to the worker, which runs this function once per path and posts the result, so
// a file that fails becomes an error text and the next is still read. A stop is checked between
// files and between curves. The loading state is reported on when Load starts, and off when the
// worker is done or Cancel is called.
LoadedFile ReadOne(const std::string& path, const analysis::CurveDefaults& defaults,
                   const std::stop_token& stop) {
  LoadedFile file{path, {}, {}, {}};
  try {
    std::vector<analysis::SessionCurve> curves = analysis::LoadMeasured(path, defaults);
    file.spectra = analysis::TakeSpectra(curves);
    for (analysis::SessionCurve& curve : curves) {
      if (stop.stop_requested()) break;
      CurveGraphs graphs =
          GraphsOf(analysis::PointsOf(curve), analysis::DrawnMirrored(curve));
      analysis::FitPlot fit = analysis::FitOf(curve);
      file.curves.push_back({std::move(curve), std::move(graphs), std::move(fit)});
    }
  } catch (const std::bad_alloc&) {
    // A file that fails partway gives its error alone, none of the curves already made. bad_alloc
    // is caught first because it is itself a std::exception.
    file.curves.clear();
    file.spectra.clear();
    file.error = Translate(messages::kOutOfMemory);
  } catch (const std::exception& e) {
    file.curves.clear();
    file.spectra.clear();
    file.error = e.what();
  }
  return file;
}

// What a poll's files cost to draw (their graphs and legend entries, the
// table's rows) grows with their number; 20 ms of small files is hundreds.
constexpr std::size_t kFilesPerPoll = 25;

}  // namespace

AnalysisLoader::AnalysisLoader(std::function<void(LoadedFile)> deliver,
                               std::function<void()> delivered,
                               std::function<void(bool)> set_loading)
    : set_loading_(std::move(set_loading)),
      worker_({.deliver = std::move(deliver),
               .tick = {},
               .delivered = std::move(delivered),
               .done = [this] { set_loading_(false); }},
              kFilesPerPoll) {}

bool AnalysisLoader::Load(std::vector<std::string> paths, analysis::CurveDefaults defaults) {
  if (loading() || paths.empty()) return false;
  // Reported before the worker runs, and only once the checks above have passed, so a refused call
  // leaves the loading state alone.
  set_loading_(true);
  worker_.Run([paths = std::move(paths), defaults = std::move(defaults)](std::stop_token stop,
                                                                         const auto& post) {
    for (const std::string& path : paths) {
      if (stop.stop_requested()) break;
      post(ReadOne(path, defaults, stop));
    }
  });
  return true;
}

void AnalysisLoader::Cancel() {
  if (!loading()) return;
  worker_.Cancel();
  set_loading_(false);
}

}  // namespace tomvela::app
