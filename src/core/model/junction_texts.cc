// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/junction_texts.h"

#include "core/text/text.h"

namespace tomvela {

// Carries the four parameters between field texts and numbers in the units the user enters,
// leaving the scaling to JunctionModel. The conversions are separate statements because their
// order decides which bad text is reported when several are wrong.
JunctionParameters ConvertJunctionTexts(const JunctionTexts& t, NumberFormat format) {
  JunctionParameters p;
  p.donor_density = TextToFloat(t.donor_density, format);
  p.permittivity = TextToFloat(t.permittivity, format);
  p.diffusion_potential = TextToFloat(t.diffusion_potential, format);
  p.electrode_area = TextToFloat(t.electrode_area, format);
  return p;
}

JunctionTexts FormatJunctionTexts(const JunctionParameters& p, NumberFormat format) {
  // The values fill the struct by position, so they must follow the member order of JunctionTexts.
  return {FormatGeneral(p.donor_density, format), FormatGeneral(p.permittivity, format),
          FormatGeneral(p.diffusion_potential, format), FormatGeneral(p.electrode_area, format)};
}

JunctionTexts SampleJunctionTexts(NumberFormat format) {
  // The permittivity is written as a whole number, not as a general float text.
  return {FormatGeneral(1e15, format), std::to_string(10), FormatGeneral(0.6, format),
          FormatGeneral(1e-6, format)};
}

}  // namespace tomvela
