// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Chart pictures for tomvela-cli: the program's two charts, drawn without a
// display (Qt's offscreen platform) and saved as bitmaps, PNG, SVG or PDF
// (chart/chart_picture.h), and the figure of --analyze's --plot
// (chart/analysis_figure.h).

#include <memory>
#include <string>
#include <vector>

#include "cli/analyze_run.h"
#include "cli/cli_run.h"

namespace tomvela::cli {

// Starts Qt on the offscreen platform; call once, before any other Qt use.
std::unique_ptr<PictureCharts> MakeOffscreenCharts();

// The figure as a file of format, drawn offscreen (an AnalysisFigureDrawer):
// the admittance figure (chart/admittance_figure.h) when only C-f files were
// given, else the C-V analysis's, with the admittance plots under it when C-f
// files were given too (AddAdmittancePlots): one picture of the whole run.
// A PNG is png's size; an SVG or PDF is png's size in inches (its pixels at
// its dpi). Starts Qt for the drawing when it is not running.
//   {900, 600, 300}, kSvg -> an SVG of 3 x 2 inches (288 x 192 at 96 per inch)
std::string DrawAnalysisFigure(const std::vector<analysis::FileAnalysis>& files,
                               const analysis::Series* series,
                               const analysis::Admittance* admittance, PictureFormat format,
                               const RasterSize& png);

}  // namespace tomvela::cli
