// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/overlays/drag_bands.h"

#include <algorithm>

namespace tomvela {
namespace {

// Paints the two drag bands from a stored pixel rectangle. Show sets the rectangle and makes the
// band visible, and draw reads it when the layer is next painted; Show requests no replot, so the
// caller has to.
const QColor kBandFill(0, 90, 200, 56);
const QColor kBandEdge(0, 90, 200, 160);

}  // namespace

ZoomBand::ZoomBand(QCustomPlot* plot) : QCPLayerable(plot, QStringLiteral("overlay")) {
  setVisible(false);
}

void ZoomBand::Show(const QRect& rect) {
  rect_ = rect.normalized();
  setVisible(true);
}

void ZoomBand::applyDefaultAntialiasingHint(QCPPainter* painter) const {
  painter->setAntialiasing(false);
}

void ZoomBand::draw(QCPPainter* painter) {
  painter->setPen(QPen(Qt::black, 0, Qt::DotLine));
  painter->setBrush(Qt::NoBrush);
  // An outline reaches one pixel past its rectangle's width and height: 60 columns from 100 are
  // drawn as 100 to 159.
  painter->drawRect(rect_.adjusted(0, 0, -1, -1));
}

SpanBand::SpanBand(QCustomPlot* plot) : QCPLayerable(plot, QStringLiteral("overlay")) {
  setVisible(false);
}

void SpanBand::Show(int from_x, int to_x, const QRect& area) {
  // std::clamp needs left <= right, so area must not be empty.
  const int left = std::clamp(std::min(from_x, to_x), area.left(), area.right());
  const int right = std::clamp(std::max(from_x, to_x), area.left(), area.right());
  // Both corners are inclusive, so equal x values still give a band one pixel wide.
  rect_ = QRect(QPoint(left, area.top()), QPoint(right, area.bottom()));
  setVisible(true);
}

void SpanBand::applyDefaultAntialiasingHint(QCPPainter* painter) const {
  painter->setAntialiasing(false);
}

void SpanBand::draw(QCPPainter* painter) {
  painter->fillRect(rect_, kBandFill);
  painter->fillRect(QRect(rect_.left(), rect_.top(), 1, rect_.height()), kBandEdge);
  painter->fillRect(QRect(rect_.right(), rect_.top(), 1, rect_.height()), kBandEdge);
}

}  // namespace tomvela
