// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/characteristic/chart_layout.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace tomvela {
namespace {

// Space above and below the title.
constexpr int kTitleMargin = 3;
// Layout passes that may lengthen the bottom label step or widen the right
// margin; a label still past the edge after them is dropped by QCustomPlot.
constexpr int kMaxLayoutPasses = 8;
// The bottom axis aims at this many label steps, fewer when labels are wide.
constexpr int kBottomTickCount = 5;
constexpr int kMinBottomTickCount = 2;
// Least space between two bottom labels, in pixels.
constexpr int kLabelGap = 4;

int PercentOf(int percent, int length) {
  return static_cast<int>(std::lround(percent / 100.0 * length));
}

struct LabelExtent {
  double left;
  double right;
};

// The horizontal extents of the bottom labels, left to right, in pixels.
std::vector<LabelExtent> BottomLabelExtents(const QCPAxis& bottom_axis) {
  const QFontMetrics metrics(bottom_axis.tickLabelFont());
  const QVector<double> ticks = bottom_axis.tickVector();
  const QVector<QString> labels = bottom_axis.tickVectorLabels();
  std::vector<LabelExtent> extents;
  for (qsizetype i = 0; i < std::min(ticks.size(), labels.size()); ++i) {
    const double centre = bottom_axis.coordToPixel(ticks[i]);
    const double half_width =
        metrics.boundingRect(0, 0, 0, 0, Qt::TextDontClip, labels[i]).width() / 2.0;
    extents.push_back({centre - half_width, centre + half_width});
  }
  return extents;
}

void PlaceTitle(const QRect& view, const MarginPercent& margins, ChartTitle& title) {
  // The title is centred on the whole chart, not on the space the side
  // margins leave.
  title.setMargins(
      QMargins(std::max(0, PercentOf(margins.right - margins.left, view.width())), kTitleMargin,
               std::max(0, PercentOf(margins.left - margins.right, view.width())), kTitleMargin));
  title.FitTo(view.width() - 2 * kBevelWidth - PercentOf(margins.left, view.width()) -
              PercentOf(margins.right, view.width()));
}

// How far the widest label reaches past the chart's right edge; 0 or less
// when none does.
double RightOverflow(const QCustomPlot& plot, const std::vector<LabelExtent>& labels) {
  const double limit = plot.viewport().right() - kBevelWidth;
  double overflow = 0;
  for (const LabelExtent& label : labels) overflow = std::max(overflow, label.right - limit);
  return overflow;
}

}  // namespace

// The left axis is laid out as an ordinary left axis, which reserves its
// strip at the left of the plot area, and is then moved into the plot area
// by a negative offset: QCustomPlot draws the line, the ticks, the labels and
// the title from the offset, so all of them move together, while the strip
// and the grid lines stay where they were. The axis rect counts an axis'
// offset into its margin, so each layout starts from offset 0.
void LayOutChart(QCustomPlot& plot, const ChartParts& parts, const ChartSettings& settings,
                 const std::function<void()>& plot_layout) {
  const QRect view = plot.viewport();
  const MarginPercent& margins = settings.margins;
  plot.plotLayout()->setMargins(QMargins(kBevelWidth + PercentOf(margins.left, view.width()),
                                         kBevelWidth + PercentOf(margins.top, view.height()),
                                         kBevelWidth + PercentOf(margins.right, view.width()),
                                         kBevelWidth + PercentOf(margins.bottom, view.height())));
  // Room above the plot for half of the top left label, which is centred on
  // the top of the axis.
  const int top_margin = QFontMetrics(ChartFont()).height() / 2 + 1;
  PlaceTitle(view, margins, parts.title);
  int right_margin = 0;
  parts.left_axis.setOffset(0);
  parts.bottom_ticker.setTickCount(kBottomTickCount);
  for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
    parts.axis_rect.setMargins(QMargins(0, top_margin, right_margin, 0));
    plot_layout();
    const std::vector<LabelExtent> labels = BottomLabelExtents(parts.bottom_axis);
    // Wide labels that would run into each other ask for a longer step.
    const bool crowded = std::adjacent_find(labels.begin(), labels.end(),
                                            [](const LabelExtent& a, const LabelExtent& b) {
                                              return a.right + kLabelGap > b.left;
                                            }) != labels.end();
    if (crowded && parts.bottom_ticker.tickCount() > kMinBottomTickCount) {
      parts.bottom_ticker.setTickCount(parts.bottom_ticker.tickCount() - 1);
      continue;
    }
    // QCustomPlot drops a label that crosses the widget's edge, which would
    // lose the label at the axis maximum: widen the right margin instead.
    const double overflow = RightOverflow(plot, labels);
    if (overflow <= 0) break;
    right_margin += static_cast<int>(std::ceil(overflow));
  }
  parts.left_axis.setOffset(-static_cast<int>(
      std::lround(settings.left_axis_position_percent / 100.0 * parts.axis_rect.width())));
}

void ShowRange(QCPAxis& axis, StepDownTicker& ticker, const QCPRange& range) {
  if (QCPRange::validRange(range)) {
    ticker.SetSingleLabel(std::nullopt);
    axis.setRange(range);
    return;
  }
  const double value = range.center();
  const double half_width = value == 0 ? 1 : std::fabs(value);
  QCPRange shown(value - half_width, value + half_width);
  if (!QCPRange::validRange(shown)) shown = QCPRange(value - 1, value + 1);
  ticker.SetSingleLabel(value);
  axis.setRange(shown);
}

}  // namespace tomvela
