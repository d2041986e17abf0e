#include "app/shown_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/text/float_format.h"

namespace tomvela::app {

std::string FieldText(std::optional<double> value, NumberFormat format) {
  return value ? FormatGeneral(*value, format) : std::string();
}

std::string Rounded(double value, int significant_digits, NumberFormat format) {
  if (!std::isfinite(value)) return FormatGeneral(value, format);
  // Rounded in decimal first, so that the general text has no more digits.
  char digits[40];
  std::snprintf(digits, sizeof digits, "%.*e", significant_digits - 1, value);
  return FormatGeneral(std::strtod(digits, nullptr), format);
}

std::string WithSigma(double value, double sigma, NumberFormat format) {
  return Rounded(value, 4, format) + " ± " + Rounded(sigma, 2, format);
}

}  // namespace tomvela::app
