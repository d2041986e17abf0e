// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis window's workspace: its own charts, which grow with the
// window. C-V and 1/C²-V side by side, N(W) below them (logarithmic or
// linear N axis), each with the value under the mouse, a save button and a
// copy button above it; while the curves are a series, its chart (N and Vbi
// against T or f, with its save and copy buttons) takes the place beside N(W). The
// curves come from the analysis controller, in the colours it gives and named in each chart's
// legend by file and, where known, temperature or frequency; the current curve's fitted range is
// shaded on the 1/C²-V chart, where a drag sets it, and its window on N(W).
//
//   ShowCurves({{cigs-303K curve, its graphs}}) -> one curve on each chart,
//     legend "cigs-303K.txt  303 K"
//   ShowCurrent({{0, 0.4}, {0.12, 0.18}, blue})  -> bands 0..0.4 V, 0.12..0.18 um
//   "copy_cv_chart_button" clicked -> the C-V chart as an image on the clipboard
//   ShowSeries(series at 213 and 303 K) -> "series_chart" shown beside N(W)
//   ShowSeries(none)                     -> hidden, N(W) across the row again

#include <QColor>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chart/overlays/curve_graphs.h"
#include "chart/workspace/series_chart.h"
#include "chart/workspace/workspace_chart.h"
#include "core/workspace/workspace.h"

class QCheckBox;
class QGridLayout;
class QHBoxLayout;

namespace tomvela::app {

enum class WorkspacePlot { kCv, kInverseSquare, kProfile };

// A curve as the session holds it, its points in the charts' containers and
// its colour.
struct ChartedCurve {
  const analysis::SessionCurve& curve;
  const CurveGraphs& graphs;
  QColor colour;
};

// The current curve's fitted range [V] and profile window [um].
struct CurrentSpans {
  double from_v, to_v, from_um, to_um;
  QColor colour;
};

// The legend's name of a curve: its file, its sweep when not the first,
// then its temperature or, without one, the frequency its capacitance was
// read at (CurveFrequencyOf, as the series and the colours take it).
//   cigs-303K.txt, sweep 1, 303 K       -> "cigs-303K.txt  303 K"
//   a.csv, sweep 2, no T, 100000 Hz     -> "a.csv (2)  100 kHz"
QString CurveLegend(const analysis::SessionCurve& curve);

class AnalysisCharts : public QWidget {
 public:
  // save: asks where and saves the chart (the controller's command).
  explicit AnalysisCharts(std::function<void(SavableChart&)> save);

  WorkspaceChart& Chart(WorkspacePlot plot) const;
  void ShowCurves(const std::vector<ChartedCurve>& curves);
  // Curves after those shown, whose graphs stay; then every curve's colour
  // by its place.
  //   ShowCurves({a}); AddCurves({b}) -> a and b on each chart, a's graphs untouched
  void AddCurves(const std::vector<ChartedCurve>& curves);
  void SetColours(const std::vector<QColor>& colours);
  void ShowFit(std::size_t curve, const analysis::FitPlot& fit);
  void ShowCurrent(const std::optional<CurrentSpans>& spans);
  // A drag across the 1/C²-V chart picks (from, to) in volts for handler;
  // an empty handler gives the drag back to panning.
  void SetRangeDragHandler(std::function<void(double from, double to)> handler);
  // The series chart beside N(W) showing series; none: hidden.
  void ShowSeries(const std::optional<analysis::SeriesPlot>& series);
  SeriesChart& Series() const { return *series_chart_; }

 private:
  QWidget* Framed(WorkspaceChart* chart, const char* name, QWidget* extra);
  QWidget* SeriesFrame();
  void AddSaveAndCopy(QHBoxLayout* row, SavableChart& chart, const std::string& base);

  std::function<void(SavableChart&)> save_;
  WorkspaceChart* cv_chart_ = nullptr;
  WorkspaceChart* inv_chart_ = nullptr;
  WorkspaceChart* profile_chart_ = nullptr;
  QCheckBox* logarithmic_box_ = nullptr;
  QGridLayout* grid_ = nullptr;
  QWidget* profile_frame_ = nullptr;
  SeriesChart* series_chart_ = nullptr;
  QWidget* series_frame_ = nullptr;
};

}  // namespace tomvela::app
