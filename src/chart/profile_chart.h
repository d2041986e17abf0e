#pragma once
// The doping profile chart of the analysis window: N(W) [cm⁻³] on a
// logarithmic left axis against the depletion depth W [um], one series of
// markers per curve in its colour, and the current curve's fit window marked
// as a band across the plot between the depths of its first and last fitted
// points. Axis ranges follow the points (decades on the left axis).
//
//   SetCurves({{blue, W {0.1, 0.2}, N {1e16, 1.1e16}, 0.1, 0.2}}); SetCurrent(0)
//     -> two blue markers, a band from 0.1 to 0.2 um

#include <cstddef>
#include <vector>

#include <QColor>

#include <qcustomplot.h>

namespace tomvela {

struct ProfileCurve {
  QColor colour;
  std::vector<double> depth_um, density_cm3;  // finite, N > 0
  double window_from_um = 0, window_to_um = 0;
};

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
};

}  // namespace tomvela
