// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/admittance/defect_spectrum.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/admittance/arrhenius.h"
#include "core/admittance/inflection.h"
#include "core/model/model.h"

namespace tomvela::analysis {

// The result follows the slope's grid point by point, so energies fall as the frequency rises.
// Points must be sorted by rising frequency; an empty sweep returns just the temperature.
DefectCurve DefectCurveOf(const std::vector<SpectrumPoint>& points, const MinusSlope& slope,
                          double temperature_k,
                          std::optional<double> f0_hz, const DefectInputs& inputs) {
  DefectCurve curve;
  curve.temperature_k = temperature_k;
  if (points.empty()) return curve;
  // The last point is the highest frequency: a sweep ending at 10 MHz gives a limit of 3.16 MHz.
  const double top = points.back().frequency_hz * std::pow(10.0, -kTopMarginDecades);
  double c_hf = std::numeric_limits<double>::infinity();
  for (const SpectrumPoint& p : points) {
    if (p.frequency_hz <= top) c_hf = std::min(c_hf, p.capacitance_f);
  }
  // A sweep shorter than the margin may have no point below the limit; the infinity left over
  // would make W zero and the scale infinite.
  if (!std::isfinite(c_hf)) c_hf = points.back().capacitance_f;
  const double area_m2 = inputs.area_mm2 * kElectrodeAreaScale;
  const double w_m = inputs.permittivity * physics::kVacuumPermittivity * area_m2 / c_hf;
  curve.depletion_width_um = w_m * 1e6;
  const double kt_ev = kBoltzmannEv * temperature_k;
  // Per m³ per eV (kT in eV times q is kT in joules).
  const double scale = inputs.vbi_v / (physics::kElementaryCharge * w_m * kt_ev * area_m2);
  // Shared by the grid and the peak so that both lie on one axis. With ξ0 1e5, 300 K and 10 kHz:
  // 0.02585 · ln(9e9 / 62832) = 0.307 eV.
  const auto energy_at = [&](double f) {
    return kt_ev * std::log(inputs.xi0_per_s_k2 * temperature_k * temperature_k /
                            (2 * std::numbers::pi * f));
  };
  for (std::size_t i = 0; i < slope.frequency_hz.size(); ++i) {
    curve.energy_ev.push_back(energy_at(slope.frequency_hz[i]));
    curve.density_cm3_ev.push_back(scale * slope.minus_slope_f[i] / kDonorDensityScale);
  }
  if (f0_hz) curve.peak_energy_ev = energy_at(*f0_hz);
  return curve;
}

}  // namespace tomvela::analysis
