#pragma once
// The junction model and the voltage sweep of a run.
//
// With Nd' = Nd[1/cm^3] x 1e6 (per m^3) and S' = S[mm^2] x 1e-6 (m^2):
//   x   = (((e0 x es) x q) x Nd') / ((Vd - V) x 2)
//   C   = pow(x, 0.5) x S'                    [F]     chart: C x 1e6  [uF]
//   1/C^2 = pow(1 / (pow(x, 0.5) x S'), 2)    [1/F^2] chart: x 1e-12  [1/uF^2]
// The voltage is a running sum: V = start, then V + step rounded to double,
// while V < end. The logs get C and 1/C^2 unscaled.
//   Nd 1E16, es 11.7, Vd 0.6, S 1, V = -5 -> C = 1.21726443746389E-10 F
//
// A sweep ends early, keeping the points before, when a point would not be a
// finite number (V at or above Vd, parameters zero or negative) or when the
// voltage stops increasing (V + step rounds back to V).

#include "core/characteristic_log.h"
#include "core/series_sink.h"

namespace tomvela {

// The run's fields, kept between runs.
struct RunState {
  double ElectrodeArea = 0;       // S' [m^2]
  double DonorDensity = 0;        // Nd' [1/m^3]
  double Permittivity = 0;        // es
  double DiffusionPotential = 0;  // Vd [V]
  double Voltage = 0;             // after a sweep: the first V not below the end
  double Capacitance = 0;         // C of the last C-V point
  double InvCapSquared = 0;       // 1/C^2 of the last 1/C^2-V point
  double VacuumPermittivity = 0;  // 8.854e-12, set by every run
  double ElementaryCharge = 0;    // 1.602e-19, set by every run
  double SweepStart = 0;
  double SweepEnd = 0;
  double SweepStep = 0;
};

inline constexpr double kVacuumPermittivity = 8.854e-12;
inline constexpr double kElementaryCharge = 1.602e-19;
inline constexpr double kDonorDensityScale = 1e6;    // 1/cm^3 -> 1/m^3
inline constexpr double kElectrodeAreaScale = 1e-6;  // mm^2 -> m^2
inline constexpr double kCapacitanceChartScale = 1e6;     // F -> uF
inline constexpr double kInvCapSquaredChartScale = 1e-12;  // 1/F^2 -> 1/uF^2

enum class SweepEnd {
  kFinished,       // V reached the end
  kNotComputable,  // the next point would not be finite
  kStalled,        // V + step == V
};

// Sweeps one characteristic, writing each point to series and log (whose
// header the caller has written).
SweepEnd SweepCapacitance(RunState& state, SeriesSink& series, CharacteristicLog& log);
SweepEnd SweepInvCapSquared(RunState& state, SeriesSink& series, CharacteristicLog& log);

}  // namespace tomvela
