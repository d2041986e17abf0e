// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The mark of a Vbi(T) line fitted over rows whose Vbi was extrapolated
// (tomvela-cli --vbi-line all): the line dotted instead of dashed, and
// named "Vbi line over extrapolated rows" in the legend, as the report's
// warning vbi_line_over_extrapolated and the JSON's
// "vbi_line_over_extrapolated": true say it.
//
//   MarkLineOverFlagged(rect, line) -> line's pen Qt::DotLine, its name
//                                      "Vbi line over extrapolated rows"

#include <qcustomplot.h>

namespace tomvela {

void MarkLineOverFlagged(QCPAxisRect* rect, QCPGraph* line);

}  // namespace tomvela
