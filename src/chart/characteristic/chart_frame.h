// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a characteristic chart draws around its plot: its font, the raised
// bevel around the whole chart with the black outline of the plot area, and
// the title above the plot.
//
// The outline follows QCustomPlot's own axis lines: a value at the lower end
// of a range maps onto the axis rect's left or bottom pixel, one at the upper
// end one pixel past its right or top.
//   PlotFrame(axis rect (60, 30) 400 x 200) -> (60, 29)-(460, 229)
//
// The title is broken into lines that fit the width each layout gives it
// (title_lines.h), on a silver box as high as the text and 4 pixels wider on
// either side when the settings ask for one.
//   FitTo(300) with margins 10 + 10, boxed -> lines of at most 272 pixels

#include <qcustomplot.h>

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

namespace tomvela {

// The bevel's width, inside the chart's edge.
inline constexpr int kBevelWidth = 1;

// The chart's one font, for the title, the axis titles and the labels.
QFont ChartFont();

// The plot area's outline for an axis rect.
QRect PlotFrame(const QRect& axis_rect);

// The bevel and the outline, on the "axes" layer. The plot owns it.
class ChartFrame : public QCPLayerable {
 public:
  ChartFrame(QCustomPlot* plot, QCPAxisRect* axis_rect);

 protected:
  QRect clipRect() const override;
  void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
  void draw(QCPPainter* painter) override;

 private:
  QCPAxisRect* axis_rect_;
};

// The title element; the plot's layout owns it.
class ChartTitle : public QCPTextElement {
 public:
  ChartTitle(QCustomPlot* plot, const QString& text, bool boxed);

  // Breaks the text for a title of this many pixels across, margins included.
  void FitTo(int outer_width);

 protected:
  void draw(QCPPainter* painter) override;

 private:
  QString whole_text_;
  bool boxed_;
};

}  // namespace tomvela
