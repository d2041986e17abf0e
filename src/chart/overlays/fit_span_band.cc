// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/overlays/fit_span_band.h"

#include <algorithm>

namespace tomvela {
namespace {

// Light enough that the points and lines over it keep their contrast.
constexpr int kFitSpanAlpha = 40;
// Of the plot's height.
constexpr double kOutlineBeyond = 0.05;

}  // namespace

FitSpanBand::FitSpanBand(QCustomPlot* plot, QCPAxisRect* axis_rect, QCPAxis* x_axis,
                         QCPAxis* y_axis)
    : rect_(new QCPItemRect(plot)) {
  rect_->setLayer(QStringLiteral("background"));
  rect_->setClipAxisRect(axis_rect);
  rect_->setPen(Qt::NoPen);
  for (QCPItemPosition* corner : {rect_->topLeft, rect_->bottomRight}) {
    corner->setAxisRect(axis_rect);
    corner->setAxes(x_axis, y_axis);
    corner->setTypeX(QCPItemPosition::ptPlotCoords);
    corner->setTypeY(QCPItemPosition::ptAxisRectRatio);
  }
  rect_->setSelectable(false);
  rect_->setVisible(false);
}

void FitSpanBand::Show(double from, double to, const QColor& colour) {
  QColor fill = colour;
  fill.setAlpha(kFitSpanAlpha);
  rect_->setPen(Qt::NoPen);
  rect_->setBrush(fill);
  rect_->topLeft->setCoords(std::min(from, to), 0);
  rect_->bottomRight->setCoords(std::max(from, to), 1);
  rect_->setVisible(true);
}

void FitSpanBand::ShowOutline(double from, double to, const QColor& colour) {
  Show(from, to, colour);
  rect_->setBrush(Qt::NoBrush);
  rect_->setPen(QPen(colour, 1, Qt::DashLine));
  // Its top and bottom beyond the plot, clipped away: only the two edges
  // of the span are drawn, not lines along the frame.
  rect_->topLeft->setCoords(rect_->topLeft->coords().x(), -kOutlineBeyond);
  rect_->bottomRight->setCoords(rect_->bottomRight->coords().x(), 1 + kOutlineBeyond);
}

void FitSpanBand::Hide() { rect_->setVisible(false); }

QCPRange FitSpanBand::Span() const {
  if (!rect_->visible()) return QCPRange(0, 0);
  return QCPRange(rect_->topLeft->coords().x(), rect_->bottomRight->coords().x());
}

bool FitSpanBand::Visible() const { return rect_->visible(); }

}  // namespace tomvela
