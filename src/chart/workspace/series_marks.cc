// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/workspace/series_marks.h"

namespace tomvela {

void MarkLineOverFlagged(QCPAxisRect*, QCPGraph* line) {
  QPen pen = line->pen();
  pen.setStyle(Qt::DotLine);
  line->setPen(pen);
  // The legend beside the chart names it; a text in the chart could cover a point.
  line->setName(QStringLiteral("Vbi line over extrapolated rows"));
}

}  // namespace tomvela
