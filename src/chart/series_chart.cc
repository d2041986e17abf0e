// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/series_chart.h"

#include "chart/analysis_figure.h"

namespace tomvela {

SeriesChart::SeriesChart(QWidget* parent) : QCustomPlot(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumSize(120, 90);
}

void SeriesChart::Show(const analysis::SeriesPlot& series) {
  // The copy outlives the call: Title and Csv read it later, so both describe the series last
  // shown.
  shown_ = series;
  // DrawSeries starts from an empty plot; without this the previous series' curves would stay
  // beside the new ones.
  clearGraphs();
  DrawSeries(this, axisRect(), series);
  // Queued, so several calls in one pass of the event loop end in one redraw.
  replot(QCustomPlot::rpQueuedReplot);
}

QString SeriesChart::Title() const {
  return shown_.by == analysis::SeriesBy::kTemperature ? QStringLiteral("N, Vbi-T")
                                                       : QStringLiteral("N, Vbi-f");
}

std::string SeriesChart::Csv() const { return analysis::SeriesPlotCsv(shown_); }

}  // namespace tomvela
