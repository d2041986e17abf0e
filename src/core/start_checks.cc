/*
 * Validates the texts and ticks for a run, converting each text only when its turn comes, so an
 * earlier refusal hides later conversion errors.
 */
#include "core/start_checks.h"

#include "core/messages.h"

namespace tomvela {
namespace {

// The empty test comes first so that "" gives the field's own message, not a conversion error.
bool IsPositiveText(const std::string& text, NumberFormat format) {
  return !text.empty() && TextToFloat(text, format) > 0;
}

StartCheck Refuse(std::string_view message, bool show_settings = false) {
  return {false, message, show_settings};
}

}  // namespace

StartCheck CheckStartTexts(const StartTexts& t, NumberFormat format) {
  if (!IsPositiveText(t.donor_density, format)) return Refuse(messages::kDonorDensity);
  if (!IsPositiveText(t.permittivity, format)) return Refuse(messages::kPermittivity);
  if (t.diffusion_potential.empty()) return Refuse(messages::kDiffusionPotential);
  const double potential = TextToFloat(t.diffusion_potential, format);
  const double end = TextToFloat(t.sweep_end, format);
  // Equality passes: 0.6 against 0.6 is accepted. The negated form would also refuse a NaN.
  if (!(end <= potential)) return Refuse(messages::kPotentialAboveEnd, true);
  if (!IsPositiveText(t.electrode_area, format)) return Refuse(messages::kElectrodeArea);
  if (!t.cv_selected && !t.inv_selected) return Refuse(messages::kNoSelection);
  return {};
}

}  // namespace tomvela
