// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/characteristic/chart_drag.h"

#include <algorithm>
#include <utility>

#include "chart/overlays/drag_bands.h"

namespace tomvela {
namespace {

// A zoom rectangle narrower or lower than this is taken for a slip of the
// hand, not a zoom into a sliver of the range.
constexpr int kMinZoomPixels = 16;
// A span drag narrower than this is a click, and picks nothing.
constexpr int kMinSpanPixels = 3;
const QString kBandLayer = QStringLiteral("overlay");

}  // namespace

ChartDrag::ChartDrag(DragSurface surface)
    : surface_(std::move(surface)),
      zoom_band_(new ZoomBand(&surface_.plot)),
      span_band_(new SpanBand(&surface_.plot)) {}

void ChartDrag::SetSpanHandler(std::function<void(double from, double to)> handler) {
  span_handler_ = std::move(handler);
}

bool ChartDrag::Press(Qt::MouseButton button, QPoint pos) {
  if (kind_ != Kind::kNone || !surface_.plot_rect().contains(pos)) return false;
  if (button == Qt::LeftButton) {
    kind_ = span_handler_ ? Kind::kSpan : Kind::kZoom;
    start_ = pos;
    return true;
  }
  // An empty chart has no range to move.
  if (button == Qt::RightButton && !surface_.is_empty()) {
    kind_ = Kind::kPan;
    start_ = pos;
    pan_start_left_ = surface_.left_axis.range();
    pan_start_bottom_ = surface_.bottom_axis.range();
    return true;
  }
  return false;
}

bool ChartDrag::Move(QPoint pos) {
  switch (kind_) {
    case Kind::kZoom:
      zoom_band_->Show(QRect(start_, pos));
      surface_.plot.layer(kBandLayer)->replot();
      return true;
    case Kind::kSpan:
      span_band_->Show(start_.x(), pos.x(), surface_.plot_rect());
      surface_.plot.layer(kBandLayer)->replot();
      return true;
    case Kind::kPan:
      PanBy(pos - start_);
      return true;
    case Kind::kNone:
      break;
  }
  return false;
}

bool ChartDrag::Release(Qt::MouseButton button, QPoint pos) {
  if (kind_ == Kind::kZoom && button == Qt::LeftButton) {
    kind_ = Kind::kNone;
    HideBand(*zoom_band_);
    const QPoint delta = pos - start_;
    if (delta.x() > 0 && delta.y() > 0) {
      // Without points, a zoom would only make up a range around the one label.
      if (!surface_.is_empty()) ZoomToPixels(start_, pos);
    } else if (!delta.isNull()) {
      surface_.undo_zoom();
    }
    return true;
  }
  if (kind_ == Kind::kSpan && button == Qt::LeftButton) {
    kind_ = Kind::kNone;
    HideBand(*span_band_);
    // Last: the handler may well replace the overlays or the handler itself.
    PickSpan(start_, pos);
    return true;
  }
  if (kind_ == Kind::kPan && button == Qt::RightButton) {
    kind_ = Kind::kNone;
    PanBy(pos - start_);
    return true;
  }
  return false;
}

void ChartDrag::HideBand(QCPLayerable& band) {
  band.setVisible(false);
  surface_.plot.layer(kBandLayer)->replot();
}

void ChartDrag::ZoomToPixels(QPoint from, QPoint to) {
  const QRect plot = surface_.plot_rect();
  to = QPoint(std::min(to.x(), plot.right()), std::min(to.y(), plot.bottom()));
  if (to.x() - from.x() < kMinZoomPixels || to.y() - from.y() < kMinZoomPixels) return;
  const QCPRange bottom(surface_.bottom_axis.pixelToCoord(from.x()),
                        surface_.bottom_axis.pixelToCoord(to.x()));
  const QCPRange left(surface_.left_axis.pixelToCoord(to.y()),
                      surface_.left_axis.pixelToCoord(from.y()));
  if (!QCPRange::validRange(bottom) || !QCPRange::validRange(left)) return;
  surface_.zoom(left, bottom);
}

void ChartDrag::PanBy(QPoint delta) {
  if (delta.isNull()) return;
  const QRect area = surface_.axis_rect.rect();
  const double dx = -delta.x() * pan_start_bottom_.size() / area.width();
  const double dy = delta.y() * pan_start_left_.size() / area.height();
  surface_.fix_ranges(pan_start_left_ + dy, pan_start_bottom_ + dx, QCustomPlot::rpQueuedReplot);
}

void ChartDrag::PickSpan(QPoint from, QPoint to) {
  const QRect plot = surface_.plot_rect();
  const int left = std::clamp(std::min(from.x(), to.x()), plot.left(), plot.right());
  const int right = std::clamp(std::max(from.x(), to.x()), plot.left(), plot.right());
  if (right - left < kMinSpanPixels || surface_.is_empty()) return;
  span_handler_(surface_.bottom_axis.pixelToCoord(left), surface_.bottom_axis.pixelToCoord(right));
}

}  // namespace tomvela
