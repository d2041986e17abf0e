// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Schottky junction model.
//
// With Nd' = Nd[1/cm^3] x 1e6 (per m^3) and S' = S[mm^2] x 1e-6 (m^2):
//   x     = (((e0 x es) x q) x Nd') / ((Vd - V) x 2)
//   C     = pow(x, 0.5) x S'                  [F]     chart: C x 1e6  [uF]
//   1/C^2 = pow(1 / (pow(x, 0.5) x S'), 2)    [1/F^2] chart: x 1e-12  [1/uF^2]
// The operations keep this order, so that the logs stay the same to the bit.
//   Nd 1E16, es 11.7, Vd 0.6, S 1, V = -5 -> C = 1.21726443746389E-10 F

#include "core/model/characteristic.h"

namespace tomvela {

namespace physics {
inline constexpr double kVacuumPermittivity = 8.854e-12;  // e0 [F/m]
inline constexpr double kElementaryCharge = 1.602e-19;    // q [C]
inline constexpr double kBoltzmann = 1.380649e-23;        // k [J/K]
}  // namespace physics

inline constexpr double kDonorDensityScale = 1e6;          // 1/cm^3 -> 1/m^3
inline constexpr double kElectrodeAreaScale = 1e-6;        // mm^2 -> m^2
inline constexpr double kCapacitanceChartScale = 1e6;      // F -> uF
inline constexpr double kInvCapSquaredChartScale = 1e-12;  // 1/F^2 -> 1/uF^2

// The four parameters in the units the user enters them.
struct JunctionParameters {
  double donor_density = 0;        // Nd [1/cm^3]
  double permittivity = 0;         // es
  double diffusion_potential = 0;  // Vd [V]
  double electrode_area = 0;       // S [mm^2]
};

class JunctionModel {
 public:
  explicit JunctionModel(const JunctionParameters& parameters);

  double Capacitance(double voltage) const;    // C [F]
  double InvCapSquared(double voltage) const;  // 1/C^2 [1/F^2]
  // The logged value of characteristic c at voltage, and the same in the
  // chart's unit.
  double Value(Characteristic c, double voltage) const;
  static double ChartScale(Characteristic c);
  double diffusion_potential() const { return diffusion_potential_; }  // Vd [V]

 private:
  double JunctionTerm(double voltage) const;

  double donor_density_;  // Nd' [1/m^3]
  double permittivity_;
  double diffusion_potential_;
  double electrode_area_;  // S' [m^2]
};

}  // namespace tomvela
