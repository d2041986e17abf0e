#include "core/sweep_check.h"

#include <cmath>

#include "core/messages.h"

namespace tomvela {

std::size_t SweepPointCount(double start, double end, double step, std::size_t limit) {
  std::size_t count = 0;
  double voltage = start;
  while (voltage < end) {
    if (++count > limit) return count;
    const double next = voltage + step;
    if (!(next > voltage)) break;
    voltage = next;
  }
  return count;
}

std::optional<std::string_view> CheckSweepTexts(const SweepTexts& t, NumberFormat format) {
  if (t.start.empty()) return messages::kSweepStart;

  if (t.end.empty()) return messages::kSweepEnd;
  {
    const double end = TextToFloat(t.end, format);
    const double start = TextToFloat(t.start, format);
    if (!(start < end)) return messages::kSweepEnd;
  }

  if (t.step.empty()) return messages::kSweepStep;
  if (TextToFloat(t.step, format) == 0) return messages::kSweepStep;
  if (!(TextToFloat(t.step, format) > 0)) return messages::kSweepStep;

  const double end = TextToFloat(t.end, format);
  const double start = TextToFloat(t.start, format);
  const double step = TextToFloat(t.step, format);
  // The sum of two doubles within a factor of about a thousand of each other
  // is exact in a 64-bit significand, so 0.49 + 0.1 is seen to exceed 0.59.
  const long double sum = static_cast<long double>(start) + static_cast<long double>(step);
  if (!(sum <= static_cast<long double>(end))) return messages::kSweepSetting;

  // Rounding in the running sum can at most double the nominal count (every
  // sum that advances advances by at least half the step), so a sweep far
  // below the limit need not be walked.
  const double nominal = std::ceil((end - start) / step);
  const bool clearly_within = std::isfinite(nominal) && nominal * 4 < static_cast<double>(kMaxSweepPoints);
  if (!clearly_within && SweepPointCount(start, end, step, kMaxSweepPoints) > kMaxSweepPoints) {
    return messages::kTooManyPoints;
  }
  return std::nullopt;
}

}  // namespace tomvela
