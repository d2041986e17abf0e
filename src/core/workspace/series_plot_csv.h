// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The series chart's points as CSV, in the form of the other charts' CSV
// (DrawnSeriesCsv): x, the value, and the series it belongs to, whose name
// carries the value's unit. The Vbi(T) line, when drawn, is its two ends.
//
//   {T {213, 303}, N {1.1e16, 2.2e16}, Vbi {0.68, 0.47}, line T {0, 303}, Vbi {1.2, 0.5}}
//     -> "T [K],value,series\n"
//        "213,1.1e+16,N [cm^-3]\n303,2.2e+16,N [cm^-3]\n"
//        "213,0.68,Vbi [V]\n303,0.47,Vbi [V]\n"
//        "0,1.2,Vbi(T) line [V]\n303,0.5,Vbi(T) line [V]\n"
//   a frequency series -> "f [Hz],value,series\n" and no line

#include <string>

#include "core/workspace/figure_data.h"

namespace tomvela::analysis {

std::string SeriesPlotCsv(const SeriesPlot& plot);

}  // namespace tomvela::analysis
