// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/workspace/series_marks.h"

namespace tomvela {

void MarkLineOverFlagged(QCPAxisRect* rect, QCPGraph* line) {
  QPen pen = line->pen();
  pen.setStyle(Qt::DotLine);
  line->setPen(pen);
  auto* text = new QCPItemText(rect->parentPlot());
  text->setObjectName(QStringLiteral("vbi_line_over_flagged"));
  text->setClipAxisRect(rect);
  text->setClipToAxisRect(true);
  text->position->setType(QCPItemPosition::ptAxisRectRatio);
  text->position->setAxisRect(rect);
  text->position->setCoords(0.02, 0.03);
  text->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
  text->setColor(pen.color());
  text->setFont(QFont(rect->parentPlot()->font().family(), 7));
  text->setText(QStringLiteral("Vbi line over extrapolated rows"));
}

}  // namespace tomvela
