#pragma once
// What a run needs of a chart's series.

#include <cstddef>

namespace tomvela {

class SeriesSink {
 public:
  virtual ~SeriesSink() = default;
  // Removes every point.
  virtual void Clear() = 0;
  // Adds (x, y). Points stay in ascending x: a point whose x is not below the
  // last point's x is appended, any other goes after the last point whose x is
  // not greater than its own (equal x keep their order of arrival).
  virtual void Add(double x, double y) = 0;
  // A hint that about this many points are coming; a series may use it to
  // hold them in one allocation.
  virtual void Reserve(std::size_t /*points*/) {}
};

// A series that keeps nothing, for runs whose points nobody plots.
class NullSeries final : public SeriesSink {
 public:
  void Clear() override {}
  void Add(double, double) override {}
};

}  // namespace tomvela
