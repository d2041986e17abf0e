// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Chart pictures for tomvela-cli: the program's two charts, drawn without a
// display (Qt's offscreen platform) and saved as bitmaps, PNG, SVG or PDF
// (chart/chart_picture.h).

#include <memory>

#include "cli/cli_run.h"

namespace tomvela::cli {

// Starts Qt on the offscreen platform; call once, before any other Qt use.
std::unique_ptr<PictureCharts> MakeOffscreenCharts();

}  // namespace tomvela::cli
