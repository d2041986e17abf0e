// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The four parameter fields as texts, and their conversion both ways with the
// fields' decimal separator.
//   ConvertJunctionTexts({"1E15", "10", "0.6", "1E-6"}, {'.'}) -> {1e15, 10, 0.6, 1e-6}
//   ConvertJunctionTexts({"1E15", "x", "", ""}, {'.'})  throws "'x' は浮動小数点数ではありません"
//   FormatJunctionTexts({1e16, 11.7, 0.8, 2.5}, {','}) -> {"1E16", "11,7", "0,8", "2,5"}

#include <string>

#include "core/model/junction.h"
#include "core/text/text.h"

namespace tomvela {

struct JunctionTexts {
  std::string donor_density;        // Nd [1/cm^3]
  std::string permittivity;         // es
  std::string diffusion_potential;  // Vd [V]
  std::string electrode_area;       // S [mm^2]

  bool operator==(const JunctionTexts&) const = default;
};

// Converts the four texts in their order; the first that is not a number
// throws the conversion error (error.h).
JunctionParameters ConvertJunctionTexts(const JunctionTexts& texts, NumberFormat format);

// The general float text of each parameter.
JunctionTexts FormatJunctionTexts(const JunctionParameters& parameters, NumberFormat format);

// What the check command writes into the fields: "1E15", "10", "0.6" ("0,6"
// with a decimal comma), "1E-6".
JunctionTexts SampleJunctionTexts(NumberFormat format);

}  // namespace tomvela
