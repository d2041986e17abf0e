#pragma once
// What a run needs of a chart's series.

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
};

// A series that keeps nothing, for runs whose points nobody plots.
class NullSeries final : public SeriesSink {
 public:
  void Clear() override {}
  void Add(double, double) override {}
};

}  // namespace tomvela
