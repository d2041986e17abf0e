// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Static relative permittivities es and band gaps Eg of common
// semiconductors at room temperature, for --eps given as a material's name
// (any case). Each value's source is in materials.cc and in tomvela-cli
// --help. A built-in potential above Eg / q is not physical.
//
//   FindMaterial("si")   -> {"Si", 11.7, 1.12, ...}
//   FindMaterial("GaAs") -> {"GaAs", 12.9, 1.424, ...}
//   FindMaterial("xyz")  -> nullptr

#include <span>
#include <string_view>

namespace tomvela::analysis {

struct Material {
  std::string_view name;
  double permittivity;
  double band_gap_ev;  // at 300 K
  std::string_view source;
};

std::span<const Material> Materials();

// The material of that name, ignoring ASCII case; nullptr when there is none.
const Material* FindMaterial(std::string_view name);

}  // namespace tomvela::analysis
