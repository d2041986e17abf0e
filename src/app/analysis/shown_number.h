// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Numbers as the analysis window shows them, with the fields' decimal
// separator: a field's value as the general float text
// (core/text/float_format.h), a result rounded to a few significant digits,
// trailing zeros kept (exponent "E" without "+" or leading zeros once the
// digits would need zeros to reach the point).
//
//   FieldText(57.0, {','})                 -> "57"       FieldText(nullopt) -> ""
//   Rounded(2.64712e16, 4, {'.'})          -> "2.647E16"
//   Rounded(0.51834, 4, {','})             -> "0,5183"   Rounded(2.7e13, 2) -> "2.7E13"
//   Rounded(2.7e-16, 2, {'.'})             -> "2.7E-16"  Rounded(25, 4) -> "25.00"
//   Rounded(2e16, 4, {'.'})                -> "2.000E16" Rounded(1234, 4) -> "1234"
//   WithSigma(0.470037, 0.00129, {'.'})    -> "0.4700 ± 0.0013"
//   WithSigma(2.64712e16, 1.234e14, {'.'}) -> "2.647E16 ± 1.2E14"

#include <optional>
#include <string>

#include "core/text/text.h"

namespace tomvela::app {

std::string FieldText(std::optional<double> value, NumberFormat format);
std::string Rounded(double value, int significant_digits, NumberFormat format);
// The value to 4 significant digits, its standard error to 2.
std::string WithSigma(double value, double sigma, NumberFormat format);

}  // namespace tomvela::app
