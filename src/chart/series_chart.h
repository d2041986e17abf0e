// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis window's series chart: N and Vbi of each curve against T or
// f, with the Vbi(T) line, drawn as the batch figure draws its series
// (analysis_figure.h), in a chart that grows with its window.
//
//   SeriesChart chart;
//   chart.Show(SeriesPlotOf(series at 213 and 303 K)) -> "T [K]", two N and two Vbi points
//   chart.Show(a frequency series)                     -> "f [Hz]" on a logarithmic axis
//   chart.Csv() -> what it shows, as SeriesPlotCsv writes it: "T [K],value,series\n..."

#include <qcustomplot.h>

#include <string>

#include "chart/savable_chart.h"
#include "core/workspace/workspace.h"

namespace tomvela {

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

 private:
  analysis::SeriesPlot shown_;
};

}  // namespace tomvela
