// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The points of a characteristic chart's series, held once: this is the
// container QCustomPlot draws the graph from. Points are kept in x order; a
// point whose x is already there goes after the equal ones, so a sweep that
// returns to an x keeps its order. The store knows its largest y, which the
// chart's automatic left range reaches to.
//
//   Insert (0, 2), (1, 5), (1, 3), (0.5, 1)
//     -> (0, 2), (0.5, 1), (1, 5), (1, 3); MaxY() 5
//   Release() -> no points, MaxY() 0

#include <qcustomplot.h>

#include <cstddef>

namespace tomvela {

class PointStore : public QCPGraphDataContainer {
 public:
  void Insert(double x, double y);

  // The largest y inserted since the last Release; 0 without points.
  double MaxY() const { return max_y_; }

  // Room for the next fill, kept aside so that the points shown stay until
  // Release; throws std::bad_alloc when the memory is not there.
  void Reserve(std::size_t points);

  // Room for this many points in the container itself; throws
  // std::bad_alloc when the memory is not there.
  void ReserveNow(std::size_t points);

  // Gives the points' memory back, keeping only the room reserved for the
  // next fill.
  void Release();

  // The memory held: the points' capacity and the room reserved, 16 bytes
  // a point.
  std::size_t CapacityBytes() const;

 private:
  QVector<QCPGraphData> room_;
  double max_y_ = 0;
};

}  // namespace tomvela
