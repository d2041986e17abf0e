// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The doping profile chart of the analysis window: N(W) [cm⁻³] on a
// logarithmic left axis against the depletion depth W [um], one series of
// markers per curve in its colour, and the current curve's fit window marked
// as a band across the plot between the depths of its first and last fitted
// points. Axis ranges follow the points (decades on the left axis).
//
//   SetCurves({{blue, 0.1, 0.2, MakeProfileContainer(W {0.1, 0.2}, N {1e16, 1.1e16})}});
//   SetCurrent(0) -> two blue markers, a band from 0.1 to 0.2 um
//
// The ranges: N from the decade at or below the least N to the decade above
// the greatest (1e16 .. 1.1e16 -> 1e16 .. 1e17), W over the points with a
// twentieth of their span beside them (0.1 .. 0.2 -> 0.095 .. 0.205); without
// points 1e14 .. 1e18 and 0 .. 1 um. The wheel zooms, a left drag pans, a
// double click returns to the automatic ranges, as does SetCurves. Labels:
// the left axis as the characteristic charts write it ("10E15" for 1e16),
// the bottom in plain numbers.
//
// Setters queue one replot (replot_queue.h). SetCurves takes the curves'
// containers as they are and reads their points once, for the ranges; the
// other setters do no work per point.

#include <qcustomplot.h>

#include <QColor>
#include <cstddef>
#include <optional>
#include <vector>

namespace tomvela {

struct ProfileCurve {
  QColor colour;
  double window_from_um = 0, window_to_um = 0;
  // The points (W, N), made into a container beforehand on any thread
  // (MakeProfileContainer, GraphsOf in curve_graphs.h). Never null; the
  // chart shares it as it is.
  QSharedPointer<QCPGraphDataContainer> container;
};

// W and N as a graph's container, ordered by depth. Safe on any thread.
QSharedPointer<QCPGraphDataContainer> MakeProfileContainer(const std::vector<double>& depth_um,
                                                           const std::vector<double>& density_cm3);

class ProfileChart : public QCustomPlot {
  Q_OBJECT

 public:
  explicit ProfileChart(QWidget* parent = nullptr);

  // Replaces every curve; queues a replot.
  void SetCurves(std::vector<ProfileCurve> curves);
  // Moves one curve's fit window.
  void SetWindow(std::size_t curve, double from_um, double to_um);
  // Which curve's window the band shows; none when out of range.
  void SetCurrent(std::size_t curve);
  std::size_t CurveCount() const;

  // Replots now.
  void Refresh();
  // The band shown, in um: nullopt when no curve is current.
  std::optional<QCPRange> Band() const;
  // Back to the ranges that follow the points.
  void ShowAutomaticRanges();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  struct Curve {
    QCPGraph* graph;
    QColor colour;
    QCPRange window;
  };
  void SetupAxes();
  void SetupBand();
  void ShowBand();
  void MarkForRepaint();

  std::vector<Curve> curves_;
  std::size_t current_ = 0;
  QCPItemRect* band_ = nullptr;
  QCPRange density_range_, depth_range_;
  bool repaint_queued_ = false;
};

}  // namespace tomvela
