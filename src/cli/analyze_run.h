// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// tomvela-cli --analyze: read each measured file, analyse every curve, then
// write the profile and summary files (atomically) and print the report, text
// or JSON, on standard output (on standard error when a table goes to
// standard output). Every file is read and analysed before anything is
// written, so a refusal leaves no output behind.
// Exit status: 0 done; 1 a file could not be read or analysed, a value did
// not convert or is not usable, an output could not be written (the message
// on standard error, never a NaN or inf printed); 2 a usage error.
//
// With --series the report ends with the series (JSON "series", a text
// section); --plot writes the figure drawn by draw_figure, which a tool built
// without the charts does not have (empty): --plot is then refused with 1.
//
//   RunAnalyze({"--analyze", "cigs-303K.txt", "--eps", "10", "--from", "0", "--to", "0.4"})
//     -> 0, the text report on out
//   RunAnalyze({"--analyze", "a.txt", "b.txt", "--eps", "Si", "--series", "temperature",
//               "--plot", "fig.svg"}, ...)
//     -> 0, the report with its series section, fig.svg the figure with the series chart

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/admittance/admittance.h"
#include "core/analysis/analysis.h"
#include "core/files/files.h"
#include "core/series/series.h"

namespace tomvela::cli {

// The figure of the analysis (and of its series, when not null) as a file of
// format, in memory; png is the size of a PNG, and the size in inches of an
// SVG or PDF.
// With C-f files (admittance not null) the figure holds their charts too;
// files is then empty when only C-f files were given.
using AnalysisFigureDrawer = std::function<std::string(
    const std::vector<analysis::FileAnalysis>& files, const analysis::Series* series,
    const analysis::Admittance* admittance, PictureFormat format, const RasterSize& png)>;

int RunAnalyze(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
               const AnalysisFigureDrawer& draw_figure = {});

}  // namespace tomvela::cli
