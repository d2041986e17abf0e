// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The translucent band a span drag shows: the columns between two x pixels,
// across the height of the plot area, on the plot's "overlay" layer so that
// moving it redraws nothing else.
//   Show(40, 90, plot area (30, 20)-(250, 200)) -> a band over (40, 20)-(90, 200)

#include <qcustomplot.h>

#include <QRect>

namespace tomvela {

class SpanBand : public QCPLayerable {
 public:
  // The plot owns the band.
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
