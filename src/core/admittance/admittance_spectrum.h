// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A C-f sweep as a spectrum: per frequency the parallel capacitance Cp and
// conductance G of Y = G + jωCp (whatever pair the file gave, through
// impedance.h), sorted by frequency, points with no finite positive f or Cp
// left out.
//
//   f {1e3, 1e2}, Cp {1 nF, 2 nF}, Rp {1e6, 1e6}
//     -> points {f 100, Cp 2e-9, G 1e-6}, {f 1000, Cp 1e-9, G 1e-6}
//
// The series resistance in front of the junction (contacts, bulk, cables)
// pulls Cp down above a few hundred kHz. RemoveSpectrumSeriesResistance
// takes a given Rs off each point's impedance: Z' = 1/Y − Rs, Y' = 1/Z'.
// SpectrumSeriesResistance checks a typed Rs against the sweep, or gives the
// smallest Re Z over it, which bounds Rs from above (Re Z = Rs +
// Re Z_junction, the second never negative): the `--rs auto` value, to be
// reported as an upper bound. Both through series_resistance.h, as the C-V
// curves.
//   Cp 30 nF, G 0 behind Rs 5 Ω at 1 MHz -> Re Z 5 Ω; removing 5 Ω gives
//   back Cp 30 nF, G 0.

#include <optional>
#include <vector>

#include "core/measured/measured.h"

namespace tomvela::analysis {

struct SpectrumPoint {
  double frequency_hz = 0;
  double capacitance_f = 0;  // Cp
  double conductance_s = 0;  // G
};

// Throws Error (the bare message) when the curve has no frequency column or
// its pair cannot be converted (impedance.h).
std::vector<SpectrumPoint> SpectrumOf(const MeasuredCurve& curve);

// The Rs to remove: typed_ohm when no point's Re Z is below it, else throws
// Error naming the largest Rs the sweep allows; without typed_ohm, that
// largest Rs (throws Error when a Re Z is negative).
//   Re Z {5 Ω, 40 Ω}: typed 3 -> 3;  typed 6 -> throws;  none -> 5
double SpectrumSeriesResistance(const std::vector<SpectrumPoint>& points,
                                std::optional<double> typed_ohm);

// rs >= 0; a point whose impedance is not above rs is left out.
std::vector<SpectrumPoint> RemoveSpectrumSeriesResistance(const std::vector<SpectrumPoint>& points,
                                                          double rs_ohm);

}  // namespace tomvela::analysis
