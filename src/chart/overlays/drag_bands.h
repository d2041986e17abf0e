// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The bands a mouse drag shows over a characteristic chart, on the plot's
// "overlay" layer so that moving them redraws nothing else. Both start
// hidden; the plot owns them.
//
// ZoomBand: the dotted rectangle of a zoom drag, from the press to the mouse.
//   Show((100, 80)-(160, 120)) -> a dotted black outline of that rectangle
//
// SpanBand: the translucent band of a span drag: the columns between two x
// pixels, across the height of the plot area.
//   Show(40, 90, plot area (30, 20)-(250, 200)) -> a band over (40, 20)-(90, 200)

#include <qcustomplot.h>

#include <QRect>

namespace tomvela {

class ZoomBand : public QCPLayerable {
 public:
  explicit ZoomBand(QCustomPlot* plot);
  // The corners in any order.
  void Show(const QRect& rect);

 protected:
  void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
  void draw(QCPPainter* painter) override;

 private:
  QRect rect_;
};

class SpanBand : public QCPLayerable {
 public:
  explicit SpanBand(QCustomPlot* plot);
  // from and to in either order; the band is clipped to area.
  void Show(int from_x, int to_x, const QRect& area);

 protected:
  void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
  void draw(QCPPainter* painter) override;

 private:
  QRect rect_;
};

}  // namespace tomvela
