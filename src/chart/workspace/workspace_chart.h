// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A chart of the analysis window's workspace: it grows with its window and
// shows measured curves as the characteristic charts' overlays do (each
// curve's points as open markers of its colour, the fitted ones filled, the
// fit as a line), a legend naming each curve, a shaded span of x (the fitted
// range or the profile's window), and the value under the mouse.
//
//   WorkspaceChart chart({"V", "V", "1/C²", "µF⁻²", "V [V],1/C^2 [1/uF^2]"});
//   chart.SetCurves({{{blue, container {(-1, 3), (0, 2)}, "a.txt sweep 1"}, "a.txt, 303 K"}});
//   chart.SetFit(0, {0, 2, {-1, 1}, {3, 1}}) -> two filled markers, a line
//   mouse at (0.25 V, 2.5)                  -> CursorText() "V = 0.25 V,  1/C² = 2.5 µF⁻²"
//
// Ranges follow what is drawn, with a twentieth of each span beside it
// (decades on a logarithmic y axis); the wheel zooms, a left drag pans, a
// double click returns to the automatic ranges. With a span handler, a left
// drag picks a span of x instead of panning: a band follows the mouse and
// the release hands (from <= to) in x's units to the handler, unless it
// spans under 3 pixels. Setters queue one replot (replot_queue.h).
//
// The legend stands right of the plot, never over the points
// (fitted_legend.h): in one column, or two when the chart is short, and cut
// with "… and N more" when even two cannot hold the curves (the curve table
// names them all), so that a legend of hundreds is never laid out.
//   SetCurves(30 curves) at 600 x 400 -> 2 columns: 27 named, "… and 3 more"

#include <qcustomplot.h>

#include <QColor>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/cursor_text.h"
#include "chart/overlays/measured_overlay.h"
#include "chart/pictures/savable_chart.h"
#include "core/files/files.h"

namespace tomvela {

class ChartOverlays;
class FitSpanBand;
class FittedLegend;
class SpanBand;

// The axes' quantities and units as the labels and the cursor text name them.
struct WorkspaceAxes {
  QString x_name, x_unit, y_name, y_unit;
  std::string csv_header;  // the plotted points' columns: "V [V],C [uF]"
};

struct WorkspaceCurve {
  OverlayPoints points;  // the CSV names the curve by points.name
  QString label;         // the legend's name of the curve
};

class WorkspaceChart : public QCustomPlot, public SavableChart {
  Q_OBJECT

 public:
  explicit WorkspaceChart(WorkspaceAxes axes, QWidget* parent = nullptr);
  ~WorkspaceChart() override;

  // Replaces every curve, each without fit, and returns to automatic ranges.
  void SetCurves(std::vector<WorkspaceCurve> curves);
  // Adds curves after those shown, each without fit, and returns to
  // automatic ranges; the others' graphs and legend entries stay. No curves:
  // nothing changes.
  //   SetCurves({a}); AddCurves({b}) -> CurveCount() 2, legend "a", "b"
  void AddCurves(std::vector<WorkspaceCurve> curves);
  // Each curve's colour, by its place; a curve already in its colour is left alone.
  void SetColours(const std::vector<QColor>& colours);
  void SetFit(std::size_t curve, OverlayFit fit);
  // Points of a curve outside the depletion picture (N(W) within 3 Debye
  // lengths), drawn hollow and grey; for the N(W) chart, which has no fit.
  void MarkShallowPoints(std::size_t curve, const QCPDataSelection& points);
  std::size_t CurveCount() const;
  FittedLegend& Legend() const;
  // The span of x shaded in colour; HideSpan: none.
  void ShowSpan(double from, double to, const QColor& colour);
  void HideSpan();
  std::optional<QCPRange> Span() const;
  // An empty handler gives the left drag back to panning.
  void SetSpanHandler(std::function<void(double from, double to)> handler);
  // A logarithmic y axis (decades) or a linear one.
  void SetLogarithmic(bool logarithmic);
  bool Logarithmic() const;

  // Every curve's points and fit line, named as the CSV names them.
  std::vector<DrawnSeries> Drawn() const;
  // "x = …,  y = …" under the mouse, "" while it is outside the plot.
  QString CursorText() const { return cursor_.Text(); }
  void SetCursorListener(std::function<void(const QString&)> listener);
  QCustomPlot& Plot() override { return *this; }
  // "1/C²-V", from the axes' names: the pictures' title.
  QString Title() const override;
  // Drawn() under the axes' CSV header (DrawnSeriesCsv).
  std::string Csv() const override;
  const WorkspaceAxes& axes() const { return axes_; }

  void ShowAutomaticRanges();
  // Replots now.
  void Refresh();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void SetupLook();
  // The curves' graphs and legend entries after the others'.
  void AppendCurves(std::vector<WorkspaceCurve> curves);
  void ShowCursorAt(QPoint pos);
  void MarkForRepaint();
  bool InPlot(QPoint pos) const;

  WorkspaceAxes axes_;
  std::unique_ptr<ChartOverlays> overlays_;
  FittedLegend* fitted_legend_ = nullptr;  // the plot owns it
  std::unique_ptr<FitSpanBand> span_;
  SpanBand* drag_band_ = nullptr;  // the plot owns it
  std::function<void(double, double)> span_handler_;
  std::optional<int> drag_start_x_;
  CursorReadout cursor_;
  bool repaint_queued_ = false;
};

}  // namespace tomvela
