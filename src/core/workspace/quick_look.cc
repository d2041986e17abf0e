// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/quick_look.h"

#include "core/errors/errors.h"
#include "core/model/model.h"

namespace tomvela::analysis {

// Prepares a curve's points for drawing without asking for its permittivity, and lists the inputs
// its results still wait for. A copy of the measured points is converted to capacitance and then
// prepared, so the curve itself stays as it was; an Error from either step becomes an empty
// result.
std::optional<PreparedCurve> QuickLookCurve(const SessionCurve& curve) {
  if (!curve.measured || curve.measured->sweep_variable == SweepVariable::kFrequency) {
    return std::nullopt;
  }
  try {
    MeasuredCurve points = *curve.measured;
    ConvertToCapacitance(points, curve.inputs.impedance,
                         {curve.inputs.from_v, curve.inputs.to_v});
    const double area_mm2 = curve.inputs.area_mm2.value_or(kQuickLookAreaMm2);
    return PrepareCurve(std::move(points), area_mm2 * kElectrodeAreaScale);
  } catch (const Error&) {
    return std::nullopt;
  }
}

std::vector<MissingInput> MissingInputs(const SessionCurve& curve) {
  std::vector<MissingInput> missing;
  if (!curve.inputs.permittivity) missing.push_back(MissingInput::kPermittivity);
  // A curve without measured points counts as not per area, so it is listed as missing an area
  // unless one is set.
  const bool per_area = curve.measured && curve.measured->per_area;
  if (!curve.inputs.area_mm2 && !per_area) missing.push_back(MissingInput::kArea);
  return missing;
}

}  // namespace tomvela::analysis
