// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The capacitance a curve is analysed with, from whatever pair an LCR meter
// or impedance analyser wrote (measured_data.h, ImpedanceForm), converted
// exactly through the parallel admittance Y = G + jωCp at ω = 2πf:
//
//   D  = G / (ωCp) = 1 / (ωCpRp) = ωCsRs,   Cs = Cp (1 + D²)
//   |Z|, θ:  G = cos θ / |Z|,  ωCp = −sin θ / |Z|
//   Z′, Z″:  G = Z′ / |Z|²,    ωCp = −Z″ / |Z|²
//
// With a series resistance Rs removed (the contacts and the undepleted bulk
// in series with the junction), from the measured G and Cp:
//   a = G − (G² + ω²Cp²) Rs
//   Cp' = (G² + ω²Cp²) Cp / (a² + ω²Cp²),   D' = a / (ωCp)
//
// The curve's capacitance becomes the chosen model's (Cp, or Cs = Cp (1 + D²))
// and its dissipation D per point, after the correction when Rs is given: the
// `lossy` warning then judges the device behind Rs. A point whose values give
// no finite C keeps a NaN, which the preparation drops and counts.
//
// Rs is guarded (series_resistance.h) over the points of the analysed range
// (the guarded voltages; all points for an automatic range): an Rs above Re Z
// at one of them is refused, naming the largest Rs the data allow. An
// automatic Rs is the smallest Re Z of the whole sweep. Behind Rs the parallel
// capacitance is the junction's; its series reading is not, so the series
// model with an Rs is refused.
//
//   Cp 71.69568 pF, G 2.830432e-4 S at 1 MHz            -> Cp 71.69568 pF, D 0.6283
//   the same, rs 1000 Ω                                  -> Cp 100.0000 pF, D 0
//   Z′ 0, Z″ −1591.549 Ω at 1 MHz, model series          -> Cs 100.0 pF
//   Cp 74.7551 pF, G 97.7902 µS at 1 MHz, model series   -> Cs 77.9954 pF, D 0.208197
//   Cp and G, no frequency                               -> Cp as read, loss_unchecked
//   |Z| and θ, no frequency                              -> throws kNoFrequency
//   Cs alone, no model given                             -> Cs as read, model series
//   Cs alone, model parallel                             -> throws kNoLossForParallel
//   Cp 71.69568 pF, G 2.830432e-4 S at 1 MHz, rs 3000 Ω  -> throws kSeriesResistanceAboveData
//                                                           (Re Z 1000 Ω)
//   the same, rs automatic                               -> rs 1000 Ω, rs_estimated
//   any pair, model series and an rs                     -> throws kSeriesResistanceWithSeriesModel
//
// Nothing is done (and nothing costs) for a capacitance alone or with D when
// its own model is wanted and no Rs is given.

#include <optional>
#include <string_view>

#include "core/measured/measured.h"

namespace tomvela::analysis {

enum class CapacitanceModel { kParallel, kSeries };

struct ImpedanceSettings {
  std::optional<CapacitanceModel> model;  // none: parallel, or the column's own for Cs alone
  std::optional<double> frequency_hz;     // the option's, else the file header's
  bool frequency_from_option = false;     // an option wins over a frequency column
  std::optional<double> rs_ohm;           // the series resistance to remove, >= 0
  bool rs_automatic = false;              // remove the largest the sweep allows (rs_ohm unused)
  bool operator==(const ImpedanceSettings&) const = default;
};

// How tomvela-cli's --rs and the analysis window's Rs field ask for the
// largest Rs the sweep allows.
inline constexpr std::string_view kAutomaticSeriesResistance = "auto";

// Where a curve's D came from, for the `lossy` warning's text.
enum class LossSource {
  kParallelConductance,     // G or Rp beside Cp
  kBehindSeriesResistance,  // the conductance left after removing Rs
  kSeriesResistance,        // Rs beside Cs, or the impedance's real part or phase
  kDissipationColumn,       // the file's D column
};

// The voltages whose points the series-resistance guard judges; an end not
// given is open, and the two may come in either order.
struct GuardedVoltages {
  std::optional<double> from_v, to_v;
};

struct ImpedanceOutcome {
  CapacitanceModel model = CapacitanceModel::kParallel;
  // The measurement's frequency: the option's, the column's when all its
  // rows agree, else the header's; none when unknown or the column varies.
  std::optional<double> frequency_hz;
  std::optional<double> rs_ohm;  // the Rs removed, typed or estimated
  bool rs_estimated = false;     // rs_ohm is the largest the sweep allows
  LossSource loss_source = LossSource::kDissipationColumn;
  // Cp beside G or Rp with no frequency known: Cp is analysed as read, but
  // its D, and so the loss check, is unknown.
  bool loss_unchecked = false;
};

// Fills curve.capacitance (and curve.dissipation when D is known) and clears
// the pair's other columns. Throws Error with the bare message when a needed
// frequency is unknown, a model or the correction needs a loss the file lacks,
// the frequency is not positive, Rs is negative, Rs goes with the series
// model, or the guard refuses Rs.
ImpedanceOutcome ConvertToCapacitance(MeasuredCurve& curve, const ImpedanceSettings& settings,
                                      GuardedVoltages guarded = {});

}  // namespace tomvela::analysis
