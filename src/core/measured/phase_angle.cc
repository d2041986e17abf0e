// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/measured/phase_angle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/errors/errors.h"
#include "core/measured/reader_messages.h"

namespace tomvela::analysis {
namespace {

// Settles one unit for all of a file's unitless θ columns together and converts them in place. A
// first pass over the waiting curves finds the largest magnitude and a second changes them, so a
// file that throws is left as it was.
bool Waiting(const MeasuredCurve& curve) {
  return curve.form == ImpedanceForm::kZTheta && !curve.angle_unit_known;
}

}  // namespace

void ReadPhaseInRadians(MeasuredFile& file, std::string_view file_name) {
  double largest = 0;
  const MeasuredCurve* first = nullptr;
  for (const MeasuredCurve& curve : file.curves) {
    if (!Waiting(curve)) continue;
    if (!first) first = &curve;
    for (const double theta : curve.partner) {
      // An infinite θ is left out, since it alone would turn the whole file to degrees.
      if (std::isfinite(theta)) largest = std::max(largest, std::fabs(theta));
    }
  }
  if (!first) return;
  // Also reached when no θ is finite, as largest is then still 0.
  if (largest < kSmallestDecidingPhase) {
    throw Error(reader_messages::PhaseUnitUndecided(file_name, first->partner_column));
  }
  const bool degrees = largest > std::numbers::pi / 2 + kRadiansSlack;
  file.notes.push_back(degrees ? reader_messages::PhaseInDegrees(first->partner_column)
                               : reader_messages::PhaseInRadians(first->partner_column));
  for (MeasuredCurve& curve : file.curves) {
    if (!Waiting(curve)) continue;
    if (degrees) {
      for (double& theta : curve.partner) theta *= std::numbers::pi / 180;
    }
    // A second call then finds nothing waiting, so no θ is scaled twice.
    curve.angle_unit_known = true;
  }
}

}  // namespace tomvela::analysis
