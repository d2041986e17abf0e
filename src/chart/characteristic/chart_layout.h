// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the parts of a characteristic chart go, and which range an axis
// shows.
//
// LayOutChart: the settings' margins in percent of the chart inside the
// bevel, the title centred on the whole chart and broken to fit, room above
// the plot for half a label. Bottom labels that would run into each other
// make the label step longer (down to two steps); a label past the right edge
// widens the right margin instead of being dropped. Last, the left axis is
// moved into the plot area, its settings' percent of the plot's width.
//   kCvChartSettings, 297 x 250: right margin 1 + round(3% of 297) = 10
//     pixels (more if the last label needs it), the left axis 48% of the
//     plot's width in from its left edge
//
// ShowRange: a range of one value, such as (0, 0) without points, has no
// width to map pixels to, so the axis shows a range around the value that
// carries the value's label alone.
//   (2, 5) -> 2 .. 5     (3, 3) -> 0 .. 6, label "3" only
//   (0, 0) -> -1 .. 1, label "0" only

#include <qcustomplot.h>

#include <functional>

#include "chart/characteristic/chart_frame.h"
#include "chart/characteristic/chart_settings.h"
#include "chart/characteristic/step_down_ticker.h"

namespace tomvela {

// The parts of a chart a layout places.
struct ChartParts {
  ChartTitle& title;
  QCPAxisRect& axis_rect;
  QCPAxis& left_axis;
  QCPAxis& bottom_axis;
  StepDownTicker& bottom_ticker;
};

// Lays plot out; plot_layout runs QCustomPlot's own layout once, which only
// the plot itself may call, and is run once for each pass.
void LayOutChart(QCustomPlot& plot, const ChartParts& parts, const ChartSettings& settings,
                 const std::function<void()>& plot_layout);

void ShowRange(QCPAxis& axis, StepDownTicker& ticker, const QCPRange& range);

}  // namespace tomvela
