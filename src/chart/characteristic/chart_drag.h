// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The mouse drags on a characteristic chart: which drag a press in the plot
// area starts, what the mouse shows while it moves, and what the release
// does. One drag at a time; a press outside the plot area, or of another
// button during a drag, starts none and is left to QCustomPlot.
//
//   left button, no span handler: zoom. A drag down and right of at least
//     16 x 16 pixels (clipped to the plot) zooms to the rectangle, a smaller
//     one does nothing; one up or left returns to the automatic ranges; a
//     release where it started does nothing. The band shows the rectangle.
//   left button, span handler: span. The band follows the mouse; the release
//     hands the handler the x span in the bottom axis's units (from <= to),
//     clipped to the plot, unless it is under 3 pixels.
//   right button: pan, the ranges following the mouse as it moves.
// On a chart with nothing drawn the zoom, the span and the pan do nothing.
//   zoom (100, 80) -> (160, 120): zoomed to that rectangle
//   zoom (100, 80) -> (110, 120): nothing (10 pixels wide)
//   zoom (100, 80) -> (98, 79):   automatic ranges again

#include <qcustomplot.h>

#include <QPoint>
#include <functional>

namespace tomvela {

class SpanBand;
class ZoomBand;

// What a drag works on, given by the chart that owns the drag.
struct DragSurface {
  QCustomPlot& plot;  // owns the bands; its "overlay" layer is replotted as they move
  QCPAxisRect& axis_rect;
  QCPAxis& left_axis;
  QCPAxis& bottom_axis;
  std::function<QRect()> plot_rect;  // the plot area, as CharacteristicChart::PlotRect
  std::function<bool()> is_empty;    // nothing drawn: no zoom, span or pan
  std::function<void(const QCPRange& left, const QCPRange& bottom)> zoom;
  std::function<void()> undo_zoom;
  // Shows these ranges until undo_zoom, replotting with the priority.
  std::function<void(const QCPRange& left, const QCPRange& bottom,
                     QCustomPlot::RefreshPriority priority)>
      fix_ranges;
};

class ChartDrag {
 public:
  // Adds the drag bands to the surface's plot, which owns them.
  explicit ChartDrag(DragSurface surface);

  // Without a handler (the default) the left button zooms.
  void SetSpanHandler(std::function<void(double from, double to)> handler);

  // Each returns whether it took the event; one not taken goes to QCustomPlot.
  bool Press(Qt::MouseButton button, QPoint pos);
  bool Move(QPoint pos);
  bool Release(Qt::MouseButton button, QPoint pos);

 private:
  enum class Kind { kNone, kZoom, kPan, kSpan };

  void ZoomToPixels(QPoint from, QPoint to);
  void PanBy(QPoint delta);
  void PickSpan(QPoint from, QPoint to);
  void HideBand(QCPLayerable& band);

  DragSurface surface_;
  ZoomBand* zoom_band_;
  SpanBand* span_band_;
  std::function<void(double from, double to)> span_handler_;

  Kind kind_ = Kind::kNone;
  QPoint start_;
  QCPRange pan_start_left_;
  QCPRange pan_start_bottom_;
};

}  // namespace tomvela
