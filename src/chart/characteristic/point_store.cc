// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/characteristic/point_store.h"

#include <algorithm>
#include <utility>

namespace tomvela {

// QCPDataContainer::add puts a point with an x already present before the
// equal ones; a run's points must go after them.
void PointStore::Insert(double x, double y) {
  if (isEmpty() || y > max_y_) max_y_ = y;
  const QCPGraphData point(x, y);
  if (isEmpty() || !(x < (constEnd() - 1)->key)) {
    mData.append(point);
    return;
  }
  const auto at = std::upper_bound(begin(), end(), x,
                                   [](double key, const QCPGraphData& p) { return key < p.key; });
  mData.insert(at, point);
}

void PointStore::Reserve(std::size_t points) {
  QVector<QCPGraphData> room;
  room.reserve(static_cast<qsizetype>(points));
  room_ = std::move(room);
}

void PointStore::ReserveNow(std::size_t points) { mData.reserve(static_cast<qsizetype>(points)); }

void PointStore::Release() {
  mData = std::exchange(room_, QVector<QCPGraphData>());
  mPreallocSize = 0;
  mPreallocIteration = 0;
  max_y_ = 0;
}

std::size_t PointStore::CapacityBytes() const {
  return static_cast<std::size_t>(mData.capacity() + room_.capacity()) * sizeof(QCPGraphData);
}

}  // namespace tomvela
