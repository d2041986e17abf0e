// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The file dialogs of the windows, each keeping its settings from one use to
// the next: saving a log, saving a chart picture, opening a data file, and
// for the analysis window opening measured files, saving the summary as CSV
// and saving the N(W) chart. The save dialogs start with the name "*.txt",
// "*.bmp" or "*.csv", a filter that Enter does not save to (dialogs.h); the
// open dialogs offer the name last confirmed in them.
//
// The picture dialog lists the bitmap filters first (the bitmap is the
// default), then PNG, SVG, PDF and CSV. A name confirmed with one of those
// four and typed without an extension gets the filter's extension; with a
// bitmap filter it stays as typed. A .png name then asks for the picture's
// size, remembered for the session; a cancel there cancels the save.
//   "fig" with the PNG filter -> size question -> "fig.png"
//   "fig" with the bitmap filter -> "fig" (a bitmap)
// The N(W) chart's dialog has the same filters but CSV (the chart has no log
// to write from); the summary's has CSV and all files, and a name typed
// without an extension gets ".csv" with the first.
//   AskMeasuredPaths() -> {"/d/a.txt", "/d/b.csv"}, or {} when cancelled

#include <optional>
#include <string>
#include <vector>

#include "app/widgets/dialogs.h"
#include "core/session/session.h"

namespace tomvela::app {

class FileQuestions {
 public:
  FileQuestions();

  std::optional<std::string> AskSavePath(SaveQuestion question);
  std::optional<std::string> AskOpenPath();
  std::vector<std::string> AskMeasuredPaths();
  std::optional<std::string> AskSummaryCsvPath();
  // The analysis window's project: *.tomvela or any file; a name saved
  // without an extension with the first filter gets ".tomvela".
  //   "cigs" -> "cigs.tomvela"
  std::optional<std::string> AskAnalysisSavePath();
  std::optional<std::string> AskAnalysisOpenPath();
  // A chart of the analysis window: PNG (the default), SVG, PDF or CSV, the
  // name given the chosen filter's extension when typed without one; the
  // pictures then ask for their size, the vector ones too.
  //   "fig" with the SVG filter -> size question -> "fig.svg"
  std::optional<std::string> AskWorkspaceChartPath();
  // The size the last PNG question was answered with (6 x 4 inches at 300
  // dpi before any).
  const PngSize& png_size() const { return png_size_; }

 private:
  std::optional<std::string> AskPicturePath(FileDialogState& dialog);

  FileDialogState log_dialog_;
  FileDialogState picture_dialog_;
  FileDialogState open_dialog_;
  FileDialogState measured_dialog_;
  FileDialogState summary_dialog_;
  FileDialogState project_save_dialog_;
  FileDialogState project_open_dialog_;
  FileDialogState workspace_chart_dialog_;
  PngSize png_size_;
};

}  // namespace tomvela::app
