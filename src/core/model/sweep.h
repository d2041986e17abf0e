#pragma once
// The voltage sweep of a run: a running sum V = start, then V + step rounded
// to double, while V < end.
//   {-10, 0.59, 0.1} -> -10, -9.9, ..., -8.50000000000001, ..., 0.499999999999981
//
// A sweep ends early, keeping the points before, when a point would not be a
// finite number (V at or above Vd, parameters zero or negative) or when the
// voltage stops increasing (V + step rounds back to V).

#include <cmath>
#include <cstddef>

#include "core/model/junction.h"

namespace tomvela {

struct Sweep {
  double start = 0;  // [V]
  double end = 0;    // [V], not reached
  double step = 0;   // [V]
};

inline constexpr std::size_t kMaxSweepPoints = 10'000'000;

enum class SweepEnd {
  kFinished,       // V reached the end
  kNotComputable,  // the next point would not be finite
  kStalled,        // V + step == V
};

// The points of the sweep, counted up to limit + 1. A sweep whose voltage
// stops increasing ends after that point, as a run ends it.
//   SweepPointCount({-10, 0.59, 0.1}, 100) -> 106
//   SweepPointCount({0, 1, 0.5}, 100)      -> 2
//   SweepPointCount({1e20, 2e20, 1}, 100)  -> 1
std::size_t SweepPointCount(const Sweep& sweep, std::size_t limit);

// Sweeps characteristic c of model, calling on_point(voltage, value, plotted)
// for each point: value in the log's unit, plotted in the chart's.
template <typename OnPoint>
SweepEnd SweepCharacteristic(const JunctionModel& model, Characteristic c, const Sweep& sweep,
                             OnPoint&& on_point) {
  const double chart_scale = JunctionModel::ChartScale(c);
  double voltage = sweep.start;
  while (voltage < sweep.end) {
    const double value = model.Value(c, voltage);
    const double plotted = value * chart_scale;
    if (!std::isfinite(value) || !std::isfinite(plotted)) return SweepEnd::kNotComputable;
    on_point(voltage, value, plotted);
    const double next = voltage + sweep.step;
    if (!(next > voltage)) return SweepEnd::kStalled;
    voltage = next;
  }
  return SweepEnd::kFinished;
}

}  // namespace tomvela
