// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/sweep_check.h"

#include <cmath>

#include "core/errors/errors.h"
#include "core/text/text.h"

namespace tomvela {
namespace {

SweepCheck Refuse(std::string_view message) { return {std::nullopt, message}; }

// Rounding in the running sum can at most double the nominal count (every
// sum that advances advances by at least half the step), so a sweep far
// below the limit need not be walked.
bool HasTooManyPoints(const Sweep& s) {
  const double nominal = std::ceil((s.end - s.start) / s.step);
  const bool clearly_within =
      std::isfinite(nominal) && nominal * 4 < static_cast<double>(kMaxSweepPoints);
  return !clearly_within && SweepPointCount(s, kMaxSweepPoints) > kMaxSweepPoints;
}

}  // namespace

SweepTexts DefaultSweepTexts(NumberFormat format) {
  return {FormatGeneral(-10, format), FormatGeneral(0.59, format), FormatGeneral(0.1, format)};
}

SweepCheck CheckSweepTexts(const SweepTexts& t, NumberFormat format) {
  if (t.start.empty()) return Refuse(messages::kSweepStart);

  if (t.end.empty()) return Refuse(messages::kSweepEnd);
  Sweep s;
  s.end = TextToFloat(t.end, format);
  s.start = TextToFloat(t.start, format);
  if (!(s.start < s.end)) return Refuse(messages::kSweepEnd);

  if (t.step.empty()) return Refuse(messages::kSweepStep);
  s.step = TextToFloat(t.step, format);
  if (!(s.step > 0)) return Refuse(messages::kSweepStep);

  // The sum of two doubles within a factor of about a thousand of each other
  // is exact in a 64-bit significand, so 0.49 + 0.1 is seen to exceed 0.59.
  const long double sum = static_cast<long double>(s.start) + static_cast<long double>(s.step);
  if (!(sum <= static_cast<long double>(s.end))) return Refuse(messages::kSweepSetting);

  if (HasTooManyPoints(s)) return Refuse(messages::kTooManyPoints);
  return {s, {}};
}

Sweep ConvertSweepTexts(const SweepTexts& t, NumberFormat format) {
  Sweep s;
  s.start = TextToFloat(t.start, format);
  s.end = TextToFloat(t.end, format);
  s.step = TextToFloat(t.step, format);
  return s;
}

}  // namespace tomvela
