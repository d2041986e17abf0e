// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis controller's Save Analysis and Open Analysis, apart from its
// other commands: the project file is the core's (analysis_project.h); here
// the questions, the boxes and the curves handed to the charts.

#include <string>
#include <utility>
#include <vector>

#include "app/analysis/analysis_controller.h"
#include "app/analysis/analysis_loader.h"
#include "app/analysis/analysis_window.h"
#include "app/widgets/dialogs.h"
#include "app/widgets/file_questions.h"
#include "chart/overlays/curve_graphs.h"
#include "core/workspace/workspace.h"

namespace tomvela::app {

void AnalysisController::SaveAnalysis() {
  RunGuarded([&] {
    if (const auto path = questions_.AskAnalysisSavePath())
      analysis::SaveAnalysisProject(session_, *path);
  });
}

void AnalysisController::OpenAnalysis() {
  if (loader_->loading()) return;
  RunGuarded([&] {
    const auto path = questions_.AskAnalysisOpenPath();
    if (!path) return;
    // Read before anything listed goes: a project refused leaves the window as it was.
    analysis::OpenedAnalysis opened = analysis::OpenAnalysisProject(*path);
    ShowWindow();
    // What the stack would undo belongs to the curves that go now.
    undo_->clear();
    session_.Clear();
    views_.clear();
    current_ = 0;
    read_paths_.clear();
    DrawAll();
    // The curves as the loader hands them over, a file at a time.
    std::vector<LoadedFile> files;
    for (analysis::SessionCurve& curve : opened.curves) {
      if (files.empty() || files.back().path != curve.file) files.push_back({curve.file, {}, {}, {}});
      CurveGraphs graphs = GraphsOf(analysis::PointsOf(curve), analysis::DrawnMirrored(curve));
      analysis::FitPlot fit = analysis::FitOf(curve);
      files.back().curves.push_back({std::move(curve), std::move(graphs), std::move(fit)});
    }
    for (LoadedFile& file : files) Take(std::move(file));
    ShowTaken();
    std::string problems;
    for (const analysis::ProjectProblem& problem : opened.problems)
      problems += (problems.empty() ? "" : "\n") + problem.message;
    if (!problems.empty()) ShowErrorBox(problems);
  });
}

}  // namespace tomvela::app
