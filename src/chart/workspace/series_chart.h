// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis window's series chart: N and Vbi of each curve against T or
// f, with their error bars and the Vbi(T) line, drawn as the batch figure
// draws its series (analysis_figure.h), and a legend right of the plot
// naming them, in a chart that grows with its window.
//
//   SeriesChart chart;
//   chart.Show(SeriesPlotOf(series at 213 and 303 K)) -> "T [K]", two N and two Vbi points,
//                                                       legend "N", "Vbi"
//   chart.Show(a frequency series)                     -> "f [Hz]" on a logarithmic axis
//   chart.Csv() -> what it shows, as SeriesPlotCsv writes it: "T [K],value,series\n..."
//   mouse at T 250 K, N 1.2e16, Vbi 0.6 on the right axis
//     -> CursorText() "T = 250 K,  N = 1.2e+16 cm⁻³,  Vbi = 0.6 V"; "" outside the plot

#include <qcustomplot.h>

#include <QString>
#include <functional>
#include <string>

#include "chart/cursor_text.h"
#include "chart/pictures/savable_chart.h"
#include "core/workspace/workspace.h"

namespace tomvela {

class FittedLegend;

class SeriesChart : public QCustomPlot, public SavableChart {
  Q_OBJECT

 public:
  explicit SeriesChart(QWidget* parent = nullptr);

  // Replaces what the chart shows and replots.
  void Show(const analysis::SeriesPlot& series);

  QCustomPlot& Plot() override { return *this; }
  // "N, Vbi-T" or "N, Vbi-f".
  QString Title() const override;
  std::string Csv() const override;

  FittedLegend& Legend() const { return *legend_; }
  QString CursorText() const { return cursor_.Text(); }
  void SetCursorListener(std::function<void(const QString&)> listener);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void ShowCursorAt(QPoint pos);

  analysis::SeriesPlot shown_;
  FittedLegend* legend_ = nullptr;  // the plot owns it
  CursorReadout cursor_;
};

}  // namespace tomvela
