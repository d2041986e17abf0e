// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// tomvela-cli's whole job, apart from process set-up: parse the options, run
// the desktop program's computation on them, write the data files.
// Exit status: 0 done; 1 a check refused, a text did not convert, a file could
// not be opened or written, the memory ran out (messages on standard error,
// UTF-8, exactly as the program's boxes show them); 2 a usage error.
// The messages are in the language of --lang, or else the locale's
// (core/text/language_choice.h), which RunCli sets for the whole process.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "cli/analyze_run.h"
#include "core/files/files.h"
#include "core/session/session.h"

namespace tomvela::cli {

// The program's charts, for the picture options: their series take the run's
// points, and ChartPort::SaveChartPicture saves one.
class PictureCharts : public ChartPort {
 public:
  // The chart of c as a file of format (never kCsv), as bytes; png is the
  // size of a kPng picture.
  virtual std::string PictureBytes(Characteristic c, PictureFormat format,
                                   const RasterSize& png) = 0;
};

// Makes the charts when a picture option is given; may be empty, or return
// nullptr, in a tool built without them.
using PictureChartsFactory = std::function<std::unique_ptr<PictureCharts>()>;

// draw_figure draws --analyze's --plot; may be empty in a tool built without the charts.
int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           const PictureChartsFactory& make_pictures, const AnalysisFigureDrawer& draw_figure = {});

}  // namespace tomvela::cli
