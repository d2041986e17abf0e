// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysis/shown_number.h"

#include <cmath>
#include <cstdio>

#include "core/text/text.h"

namespace tomvela::app {

std::string FieldText(std::optional<double> value, NumberFormat format) {
  return value ? FormatGeneral(*value, format) : std::string();
}

std::string Rounded(double value, int significant_digits, NumberFormat format) {
  if (!std::isfinite(value)) return FormatGeneral(value, format);
  // %G: the exponent as soon as the digits would need zeros to reach the
  // point, so that σ = 2.7E13 never reads 27000000000000. "#" keeps the
  // trailing zeros, which are digits measured like any other: 0.4700 is not
  // 0.47. It also keeps a point with nothing after it, which goes.
  char digits[40];
  std::snprintf(digits, sizeof digits, "%#.*G", significant_digits, value);
  std::string text = digits;
  if (const std::size_t point = text.find('.');
      point != std::string::npos && (point + 1 == text.size() || text[point + 1] == 'E')) {
    text.erase(point, 1);
  }
  if (const std::size_t e = text.find('E'); e != std::string::npos) {
    std::size_t first = e + 1;
    if (text[first] == '+') text.erase(first, 1);
    if (text[first] == '-') ++first;
    while (first + 1 < text.size() && text[first] == '0') text.erase(first, 1);
  }
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    text[point] = format.decimal_separator;
  }
  return text;
}

std::string WithSigma(double value, double sigma, NumberFormat format) {
  return Rounded(value, 4, format) + " ± " + Rounded(sigma, 2, format);
}

}  // namespace tomvela::app
