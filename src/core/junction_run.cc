/*
 * Steps the voltage through its range and turns each value into one C or 1/C^2 point. Both public
 * sweeps pass Sweep a lambda that computes from the shared RunState, refuses a non-finite result,
 * and only then stores it, plots the scaled value and logs the unscaled one.
 */
#include "core/junction_run.h"

#include <cmath>

namespace tomvela {
namespace {

double JunctionTerm(const RunState& s) {
  return (((s.VacuumPermittivity * s.Permittivity) * s.ElementaryCharge) * s.DonorDensity) /
         ((s.DiffusionPotential - s.Voltage) * 2);
}

// Walks the running sum; point(state) computes and hands on one point and
// returns false when it is not computable.
template <typename Point>
SweepEnd Sweep(RunState& s, Point point) {
  s.Voltage = s.SweepStart;
  while (s.Voltage < s.SweepEnd) {
    if (!point(s)) return SweepEnd::kNotComputable;
    const double next = s.Voltage + s.SweepStep;
    // Written as a negation so that a NaN sum stops here too, as does a zero or negative step. At
    // V = 1 a step of 1e-17 rounds back to 1, and the loop would repeat that point forever.
    if (!(next > s.Voltage)) return SweepEnd::kStalled;
    s.Voltage = next;
  }
  return SweepEnd::kFinished;
}

}  // namespace

SweepEnd SweepCapacitance(RunState& state, SeriesSink& series, CharacteristicLog& log) {
  return Sweep(state, [&](RunState& s) {
    const double x = JunctionTerm(s);
    const double capacitance = std::pow(x, 0.5) * s.ElectrodeArea;
    const double plotted = capacitance * kCapacitanceChartScale;
    // Tested before anything is stored or written, so a refused point leaves no trace. V above Vd
    // makes x negative, and pow(x, 0.5) is then NaN.
    if (!std::isfinite(capacitance) || !std::isfinite(plotted)) return false;
    s.Capacitance = capacitance;
    series.Add(s.Voltage, plotted);
    log.WritePoint(s.Voltage, capacitance);
    return true;
  });
}

SweepEnd SweepInvCapSquared(RunState& state, SeriesSink& series, CharacteristicLog& log) {
  return Sweep(state, [&](RunState& s) {
    const double x = JunctionTerm(s);
    const double inverse = std::pow(1 / (std::pow(x, 0.5) * s.ElectrodeArea), 2);
    const double plotted = inverse * kInvCapSquaredChartScale;
    if (!std::isfinite(inverse) || !std::isfinite(plotted)) return false;
    s.InvCapSquared = inverse;
    series.Add(s.Voltage, plotted);
    log.WritePoint(s.Voltage, inverse);
    return true;
  });
}

}  // namespace tomvela
