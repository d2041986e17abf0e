// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysis/series_resistance.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/analysis/report_texts.h"
#include "core/errors/errors.h"

namespace tomvela::analysis {
namespace {

// Significant digits, shared by Shown and ShownDown so that the rounding and the printing cut at
// the same place.
constexpr int kShownDigits = 6;

std::string Shown(double ohm) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*g", kShownDigits, ohm);
  return buffer;
}

// The bound as shown is rounded down, so that typing it back passes.
std::string ShownDown(double ohm) {
  // Zero, negative and non-finite values have no usable log10, so they are printed without
  // rounding down.
  if (!(ohm > 0) || !std::isfinite(ohm)) return Shown(ohm);
  // For 1234.567 the scale is 10^2: floor(123456.7) / 100 gives 1234.56, where plain %.6g would
  // print 1234.57, above the bound.
  double scale = std::pow(10.0, kShownDigits - 1 - std::floor(std::log10(ohm)));
  // log10 rounds 999.9999999999999 up to 3: keep six digits all the same.
  if (std::floor(ohm * scale) < std::pow(10.0, kShownDigits - 1)) scale *= 10;
  return Shown(std::floor(ohm * scale) / scale);
}

[[noreturn]] void RefuseNegativeConductance() {
  throw Error(std::string(Translate(texts::kNegativeConductanceForRs)));
}

}  // namespace

// Skips NaN and infinite real parts, and returns nullopt if none is finite. The strict comparison
// keeps the first index among equal minima.
std::optional<SeriesResistanceBound> LargestSeriesResistance(
    std::span<const std::complex<double>> impedance) {
  std::optional<SeriesResistanceBound> bound;
  for (std::size_t i = 0; i < impedance.size(); ++i) {
    const double re = impedance[i].real();
    if (std::isfinite(re) && (!bound || re < bound->ohm)) bound = SeriesResistanceBound{re, i};
  }
  return bound;
}

void CheckSeriesResistance(double rs_ohm, std::span<const std::complex<double>> impedance) {
  if (!(rs_ohm > 0)) return;
  const std::optional<SeriesResistanceBound> bound = LargestSeriesResistance(impedance);
  // Without a finite Re Z there is nothing to check against, so Rs passes. The tolerance is
  // relative: a bound of 0 refuses every positive Rs.
  if (!bound || rs_ohm <= bound->ohm * (1 + kSeriesResistanceTolerance)) return;
  // Comes before the general message, which would otherwise offer a negative resistance as the
  // largest allowed.
  if (bound->ohm < 0) RefuseNegativeConductance();
  throw Error(Substitute(Translate(texts::kSeriesResistanceAboveData),
                         {Shown(rs_ohm), ShownDown(bound->ohm)}));
}

double EstimateSeriesResistance(std::span<const std::complex<double>> impedance) {
  const std::optional<SeriesResistanceBound> bound = LargestSeriesResistance(impedance);
  if (!bound) throw Error(std::string(Translate(texts::kNoSeriesResistanceEstimate)));
  if (bound->ohm < 0) RefuseNegativeConductance();
  return bound->ohm;
}

}  // namespace tomvela::analysis
