// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One characteristic chart: a fixed-size plot with one red line, configured by
// a ChartSettings (kCvChartSettings or kInverseSquareChartSettings).
//
// Points come through the SeriesSink interface. Neither Clear nor Add draws:
// the first of them after a drawing queues one replot for the next pass of the
// event loop, so the points of a run appear once the run's handler has
// returned, and a run never shows half a sweep. Refresh() replots at once.
//
// A draft of the chart (NewDraft) fills a point container of its own, on any
// thread; its Commit hands the container to the plot as it is, so taking ten
// million points costs the chart's thread no more than taking ten.
//
// Axis ranges follow the points at every drawing: the left axis from 0 to the
// largest y, the bottom axis from the smallest to the largest x, both 0 to 0
// without points; the measured overlays count with the series. The mouse
// fixes them (chart_drag.h): a left drag from top left to bottom right zooms
// to the rectangle (within the plot) when it is at least 16 pixels wide and
// high, and does nothing when smaller; a left drag in any other direction
// returns to the automatic ranges; a right drag pans. On a chart without
// points the zoom drag and the pan do nothing. Runs made meanwhile are drawn
// in the fixed ranges.
//   drag (100, 80) -> (160, 120): zoomed to that rectangle
//   drag (100, 80) -> (110, 120): nothing (10 pixels wide)
//   drag (100, 80) -> (98, 79):   automatic ranges again
//
// The parts live by job: the points in point_store.h, the frame, title and
// font in chart_frame.h, the layout passes and ranges in chart_layout.h, the
// bands in drag_bands.h.

#include <qcustomplot.h>

#include <QSharedPointer>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/overlays/chart_overlays.h"
#include "chart/characteristic/chart_settings.h"
#include "chart/overlays/fit_span_band.h"
#include "chart/overlays/measured_overlay.h"
#include "core/session/session.h"

class QImage;

namespace tomvela {

class ChartDrag;
class ChartDraft;
class ChartTitle;
class PointStore;
class StepDownTicker;

class CharacteristicChart : public QCustomPlot, public SeriesSink {
  Q_OBJECT

 public:
  explicit CharacteristicChart(const ChartSettings& settings, QWidget* parent = nullptr);
  ~CharacteristicChart() override;

  // SeriesSink. Clear also gives the points' memory back.
  void Clear() override;
  void Add(double x, double y) override;
  void Reserve(std::size_t points) override;
  std::unique_ptr<SeriesDraft> NewDraft() override;

  // Replots now; the widget repaints at its next paint event.
  void Refresh();

  // Measured curves over the series (measured_overlay.h), replacing those
  // shown; empty: none. They count in the automatic ranges and are drawn in
  // pictures. SetOverlayFit changes one curve's fitted points and line only,
  // without copying its points again. Neither draws: they queue a replot.
  void SetOverlays(std::vector<OverlayPoints> curves);
  // Adds curves after those shown; the others' graphs stay as they are.
  void AddOverlays(std::vector<OverlayPoints> curves);
  // Each curve's colour, by its place; a curve already in it is left alone.
  void SetOverlayColours(const std::vector<QColor>& colours);
  void SetOverlayFit(std::size_t curve, OverlayFit fit);
  std::size_t OverlayCount() const;
  // The overlays' points and fit lines as named series (ChartOverlays::Drawn).
  std::vector<DrawnSeries> OverlaySeries() const;
  // The current curve's fitted range shaded across the plot (fit_span_band.h),
  // or nothing. Queues a replot.
  //   ShowFitSpan(-2, 0.4, blue) -> FitSpan() {-2, 0.4};  HideFitSpan() -> nullopt
  void ShowFitSpan(double from, double to, const QColor& colour);
  void HideFitSpan();
  std::optional<QCPRange> FitSpan() const;

  // With a handler, a left drag picks a span of x instead of zooming: a band
  // follows the mouse, and on release the handler gets the span in the
  // bottom axis's units (from <= to), clipped to the plot area. A click
  // without movement (a span under 3 pixels) picks nothing, as does a chart
  // with nothing drawn. The right button still pans.
  // Without a handler (the default) a left drag zooms as described above.
  void SetSpanHandler(std::function<void(double from, double to)> handler);

  const ChartSettings& settings() const { return settings_; }
  int PointCount() const;
  // The points' container capacity: 16 bytes a point plus room to grow, whose
  // pages take no memory until points are written into them.
  std::size_t PointBytes() const;

  // The ranges shown: the automatic ones, or those fixed by zoom and pan. An
  // automatic range of one value, such as (0, 0) without points, is drawn as
  // a range around the value that carries the value's label alone.
  QCPRange LeftRange() const;
  QCPRange BottomRange() const;
  bool IsZoomed() const { return ranges_fixed_; }
  // Fixes the ranges as a zoom drag does; an empty range is shown as one
  // label, as an empty chart is.
  void Zoom(const QCPRange& left, const QCPRange& bottom);
  // Returns both axes to their automatic ranges, as a left drag up or left.
  void UndoZoom();

  // The plot area after the last layout, in widget pixels: its frame lines
  // are at PlotRect().left() and .right(), .top() and .bottom(), so its width
  // is PlotRect().width() - 1 and the left axis line stands at
  // PlotRect().left() + round(percent / 100 * (PlotRect().width() - 1)).
  QRect PlotRect() const;
  int LeftAxisX() const;

  // The chart drawn into a kChartWidth x kChartHeight image as on screen, with
  // the ranges and points in force, whatever part of it the window shows.
  // Not const: QCustomPlot lays the plot out again to draw it.
  QImage RenderImage();
  // The same as a Windows bitmap file ("BM" header), in memory.
  std::string RenderBmp();

 protected:
  void updateLayout() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The draft swaps its points in; the drag reads the axes and fixes ranges.
  friend class ChartDraft;

  void SetupLook();
  void SetupTitle();
  void SetupAxes();
  void SetupSeries();
  void MarkForRepaint();
  // The points become those of store; returns the points replaced.
  QSharedPointer<PointStore> TakePoints(QSharedPointer<PointStore> store);
  // Nothing drawn: neither series points nor measured points.
  bool IsEmpty() const;
  std::optional<PlotExtent> DrawnExtent() const;
  void ApplyAutomaticRanges();
  // Shows these ranges until UndoZoom, replotting with priority.
  void FixRanges(const QCPRange& left, const QCPRange& bottom, RefreshPriority priority);

  const ChartSettings settings_;
  ChartTitle* title_ = nullptr;
  QCPAxisRect* axis_rect_ = nullptr;
  QCPAxis* left_axis_ = nullptr;
  QCPAxis* bottom_axis_ = nullptr;
  QSharedPointer<PointStore> points_;
  QSharedPointer<StepDownTicker> left_ticker_;
  QSharedPointer<StepDownTicker> bottom_ticker_;
  std::unique_ptr<ChartDrag> drag_;
  std::unique_ptr<ChartOverlays> overlays_;
  std::unique_ptr<FitSpanBand> fit_span_;

  bool repaint_queued_ = false;
  bool ranges_fixed_ = false;
};

}  // namespace tomvela
