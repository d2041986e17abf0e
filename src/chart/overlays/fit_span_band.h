// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fitted voltage range of the current measured curve, shaded in the
// curve's colour across the plot's height behind everything else. It starts
// hidden; the plot owns it.
//   Show(-2, 0.4, blue) on axes -3..1 V -> a light blue band from -2 to 0.4 V
//   ShowOutline(-2, 0.4, blue)         -> the same span as two dashed blue edges,
//                                         which stay apart where several overlap
//   Hide()                             -> nothing drawn (pictures as without it)

#include <qcustomplot.h>

#include <QColor>

namespace tomvela {

class FitSpanBand {
 public:
  FitSpanBand(QCustomPlot* plot, QCPAxisRect* axis_rect, QCPAxis* x_axis, QCPAxis* y_axis);
  // from and to in x's units, in either order.
  void Show(double from, double to, const QColor& colour);
  void ShowOutline(double from, double to, const QColor& colour);
  void Hide();
  // The range shaded; empty (0, 0) while hidden.
  QCPRange Span() const;
  bool Visible() const;

 private:
  QCPItemRect* rect_;  // owned by the plot
};

}  // namespace tomvela
