// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The relative permittivity es as the user gives it on a command line (--eps
// of tomvela-cli and of the window program): a material's name, any case
// (materials.h), or a number with "." as decimal point. Whether the number is
// usable (positive and finite) is for the caller to say: tomvela-cli leaves
// it to the analysis, which names the file.
//   PermittivityOf("gaas") -> {12.9, "GaAs"}
//   PermittivityOf("12.5") -> {12.5, ""}
//   PermittivityOf("-1")   -> {-1, ""}
//   PermittivityOf("x")    -> nullopt

#include <optional>
#include <string>
#include <string_view>

namespace tomvela::analysis {

struct Permittivity {
  double value = 0;
  std::string material;  // empty for a number
};

std::optional<Permittivity> PermittivityOf(std::string_view text);

}  // namespace tomvela::analysis
