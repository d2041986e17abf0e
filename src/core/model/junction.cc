// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/junction.h"

#include <cmath>

namespace tomvela {

// Converts density and area to SI units once, so the formulas work on stored SI values.
// Capacitance and InvCapSquared both go through JunctionTerm, and Value picks between them. The
// voltage is not checked here: at Vd the term divides by zero, and above Vd a positive numerator
// gives a negative term, whose root is NaN.
JunctionModel::JunctionModel(const JunctionParameters& p)
    : donor_density_(p.donor_density * kDonorDensityScale),
      permittivity_(p.permittivity),
      diffusion_potential_(p.diffusion_potential),
      electrode_area_(p.electrode_area * kElectrodeAreaScale) {}

double JunctionModel::JunctionTerm(double voltage) const {
  return (((physics::kVacuumPermittivity * permittivity_) * physics::kElementaryCharge) *
          donor_density_) /
         ((diffusion_potential_ - voltage) * 2);
}

double JunctionModel::Capacitance(double voltage) const {
  return std::pow(JunctionTerm(voltage), 0.5) * electrode_area_;
}

double JunctionModel::InvCapSquared(double voltage) const {
  // A tiny finite C can still overflow here: 1e-160 F gives 1e160, whose square is infinite.
  return std::pow(1 / (std::pow(JunctionTerm(voltage), 0.5) * electrode_area_), 2);
}

double JunctionModel::Value(Characteristic c, double voltage) const {
  return c == Characteristic::Cv ? Capacitance(voltage) : InvCapSquared(voltage);
}

double JunctionModel::ChartScale(Characteristic c) {
  return c == Characteristic::Cv ? kCapacitanceChartScale : kInvCapSquaredChartScale;
}

}  // namespace tomvela
