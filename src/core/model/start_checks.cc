// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/start_checks.h"

#include "core/errors/errors.h"

namespace tomvela {
namespace {

// The number of a positive text, or nullopt.
std::optional<double> PositiveNumber(const std::string& text, NumberFormat format) {
  // An empty text stops here, so the caller answers with the field's own message instead of a
  // conversion error.
  if (text.empty()) return std::nullopt;
  const double value = TextToFloat(text, format);
  // Written as a negation so that NaN is refused along with zero and negatives.
  if (!(value > 0)) return std::nullopt;
  return value;
}

StartCheck Refuse(std::string_view message, bool show_sweep_settings = false) {
  return {std::nullopt, message, show_sweep_settings};
}

}  // namespace

StartCheck CheckStartTexts(const StartTexts& t, NumberFormat format) {
  const JunctionTexts& p = t.parameters;
  const auto donor_density = PositiveNumber(p.donor_density, format);
  if (!donor_density) return Refuse(messages::kDonorDensity);
  const auto permittivity = PositiveNumber(p.permittivity, format);
  if (!permittivity) return Refuse(messages::kPermittivity);
  if (p.diffusion_potential.empty()) return Refuse(messages::kDiffusionPotential);
  const double potential = TextToFloat(p.diffusion_potential, format);
  const double end = TextToFloat(t.sweep_end, format);
  // Equality passes: with both at 0.6 the sweep still stops below Vd, because it never reaches its
  // end. Vd itself may be zero or negative, so -1 with an end of -2 passes too.
  if (!(end <= potential)) return Refuse(messages::kPotentialAboveEnd, true);
  const auto area = PositiveNumber(p.electrode_area, format);
  if (!area) return Refuse(messages::kElectrodeArea);
  if (!t.selection.Any()) return Refuse(messages::kNoSelection);
  // The optionals were all tested above, so dereferencing them is valid here.
  return {JunctionParameters{*donor_density, *permittivity, potential, *area}, {}, false};
}

}  // namespace tomvela
