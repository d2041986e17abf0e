// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysis/density_uncertainty.h"

namespace tomvela::analysis {

// Turns a relative error of the area or of es into a σ of N; the conversions do not test the
// fraction themselves, so ValidRelativeSigma has to be asked first.
bool ValidRelativeSigma(double fraction) { return fraction >= 0 && fraction < 1; }

std::optional<double> AreaDensitySigma(double nd_cm3, std::optional<double> area_sigma,
                                       bool per_area) {
  if (!area_sigma || per_area) return std::nullopt;
  // N goes as 1 / A², hence the 2.
  return 2 * *area_sigma * nd_cm3;
}

std::optional<double> PermittivityDensitySigma(double nd_cm3, std::optional<double> eps_sigma) {
  if (!eps_sigma) return std::nullopt;
  return *eps_sigma * nd_cm3;
}

}  // namespace tomvela::analysis
