// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/sweep.h"

#include <limits>

namespace tomvela {

// Decides why a sweep stops and how large a plotted value may get. CheckPoint tests the voltage
// before the value, so a point at or above Vd is refused even if its value is finite.
// SweepPointCount must step exactly as SweepCharacteristic does, or the count stops matching the
// run.
SweepEnd CheckPoint(const JunctionModel& model, Characteristic c, double voltage, double value) {
  if (!(voltage < model.diffusion_potential())) return SweepEnd::kNotComputable;
  if (std::isfinite(value)) return SweepEnd::kFinished;
  if (c == Characteristic::InvCapSquared && std::isfinite(model.Capacitance(voltage))) {
    return SweepEnd::kInvCapSquaredNotComputable;
  }
  return SweepEnd::kNotComputable;
}

double PlottedValue(double value, double chart_scale) {
  const double plotted = value * chart_scale;
  if (std::isfinite(plotted)) return plotted;
  return std::copysign(std::numeric_limits<double>::max(), plotted);
}

std::size_t SweepPointCount(const Sweep& sweep, std::size_t limit) {
  std::size_t count = 0;
  double voltage = sweep.start;
  while (voltage < sweep.end) {
    // With a limit of 100 this returns 101 at the 101st point, without walking the rest.
    if (++count > limit) return count;
    const double next = voltage + sweep.step;
    if (!(next > voltage)) break;
    voltage = next;
  }
  return count;
}

}  // namespace tomvela
