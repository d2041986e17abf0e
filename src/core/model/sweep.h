// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The voltage sweep of a run: a running sum V = start, then V + step rounded
// to double, while V < end.
//   {-10, 0.59, 0.1} -> -10, -9.9, ..., -8.50000000000001, ..., 0.499999999999981
//
// A sweep ends early, keeping the points before, at the first voltage at or
// above Vd (no junction is left to deplete), at a point whose value would not
// be a finite number (parameters zero or negative, a 1/C^2 beyond the largest
// double), or when the voltage stops increasing (V + step rounds back to V).
// A finite value too large for the chart's unit is logged as it is and
// plotted at the largest double of its sign: the chart clips it.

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
  kFinished,                    // V reached the end
  kNotComputable,               // V reached Vd, or C would not be finite
  kInvCapSquaredNotComputable,  // C is finite but 1/C^2 is not
  kStalled,                     // V + step == V
};

// Why the point at voltage cannot be logged, or kFinished when it can.
SweepEnd CheckPoint(const JunctionModel& model, Characteristic c, double voltage, double value);

// value x chart_scale, clipped to the largest finite double of its sign.
double PlottedValue(double value, double chart_scale);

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
    if (!std::isfinite(value) || !(voltage < model.diffusion_potential())) {
      return CheckPoint(model, c, voltage, value);
    }
    on_point(voltage, value, PlottedValue(value, chart_scale));
    const double next = voltage + sweep.step;
    if (!(next > voltage)) return SweepEnd::kStalled;
    voltage = next;
  }
  return SweepEnd::kFinished;
}

}  // namespace tomvela
