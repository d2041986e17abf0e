// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/workspace/series_chart.h"

#include <QMouseEvent>
#include <utility>

#include "chart/cursor_text.h"
#include "chart/figure_style.h"
#include "chart/fitted_legend.h"
#include "chart/workspace/analysis_figure.h"

namespace tomvela {

// Shows one series of N and Vbi against temperature or frequency, and reports the values under the
// mouse. Show keeps the series in shown_, which the title, the CSV text and the cursor's units are
// read from, and leaves the drawing to DrawSeries. Mouse tracking is on because the cursor text
// must follow moves with no button pressed.
SeriesChart::SeriesChart(QWidget* parent) : QCustomPlot(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumSize(120, 90);
  setMouseTracking(true);
  setFont(FigureFont(kFigureTextPixels));
  legend_ = LegendBesidePlot(*this);
  SpaceTicksByWidth(*this);
}

void SeriesChart::Show(const analysis::SeriesPlot& series) {
  shown_ = series;
  // clearPlottables deletes the graphs the legend's entries point to, so the legend has to let go
  // of them first.
  legend_->SetEntries({});
  clearPlottables();
  legend_->SetEntries(DrawSeries(this, axisRect(), series));
  replot(QCustomPlot::rpQueuedReplot);
}

QString SeriesChart::Title() const {
  return shown_.by == analysis::SeriesBy::kTemperature ? QStringLiteral("N, Vbi-T")
                                                       : QStringLiteral("N, Vbi-f");
}

std::string SeriesChart::Csv() const { return analysis::SeriesPlotCsv(shown_); }

void SeriesChart::SetCursorListener(std::function<void(const QString&)> listener) {
  cursor_.SetListener(std::move(listener));
}

void SeriesChart::mouseMoveEvent(QMouseEvent* event) {
  ShowCursorAt(event->position().toPoint());
  QCustomPlot::mouseMoveEvent(event);
}

void SeriesChart::leaveEvent(QEvent* event) {
  // A point outside the widget, so ShowCursorAt finds it outside the axis rect and passes on an
  // empty text.
  ShowCursorAt(QPoint(-1, -1));
  QCustomPlot::leaveEvent(event);
}

// N on the left axis, Vbi on the right, both at the mouse's height.
void SeriesChart::ShowCursorAt(QPoint pos) {
  QString text;
  // Before the first series there are no graphs, and the axes' default ranges would give
  // meaningless readings.
  if (graphCount() > 0 && axisRect()->rect().contains(pos)) {
    const bool by_temperature = shown_.by == analysis::SeriesBy::kTemperature;
    // pixelToCoord follows each axis's own scale, so logarithmic axes also give real values. One
    // mouse height reads as N on yAxis and as Vbi on yAxis2.
    text = CursorValueText(by_temperature ? QStringLiteral("T") : QStringLiteral("f"),
                           xAxis->pixelToCoord(pos.x()),
                           by_temperature ? QStringLiteral("K") : QStringLiteral("Hz")) +
           QStringLiteral(",  ") +
           CursorValueText(QStringLiteral("N"), yAxis->pixelToCoord(pos.y()),
                           QuantityUnit(FigureQuantity::kDensity)) +
           QStringLiteral(",  ") +
           CursorValueText(QStringLiteral("Vbi"), yAxis2->pixelToCoord(pos.y()),
                           QStringLiteral("V"));
  }
  cursor_.Show(text);
}

}  // namespace tomvela
