// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysis/permittivity.h"

#include "core/analysis/materials.h"
#include "core/text/text.h"

namespace tomvela::analysis {

// Looks the text up as a material before parsing it as a number, so a known name never reaches
// ParseFloat; a number leaves the material name empty.
std::optional<Permittivity> PermittivityOf(std::string_view text) {
  if (const Material* m = FindMaterial(text))
    return Permittivity{m->permittivity, std::string(m->name)};
  const ParseResult number = ParseFloat(text, NumberFormat{'.'});
  if (!number) return std::nullopt;
  return Permittivity{number.value, {}};
}

}  // namespace tomvela::analysis
