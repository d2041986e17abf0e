#include "core/model/sweep.h"

namespace tomvela {

std::size_t SweepPointCount(const Sweep& sweep, std::size_t limit) {
  std::size_t count = 0;
  double voltage = sweep.start;
  while (voltage < sweep.end) {
    if (++count > limit) return count;
    const double next = voltage + sweep.step;
    if (!(next > voltage)) break;
    voltage = next;
  }
  return count;
}

}  // namespace tomvela
