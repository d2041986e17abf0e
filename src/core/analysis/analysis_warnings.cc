// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysis/analysis_warnings.h"

#include <algorithm>
#include <cmath>

#include "core/model/model.h"

namespace tomvela::analysis {
namespace {

constexpr std::size_t kFewPoints = 5;
constexpr double kMinR2 = 0.99;
constexpr double kDegenerateCm3 = 1e19;
constexpr double kMinDebyeLengths = 3;
constexpr double kMaxDissipation = 0.1;

double ShallowestDepth(const WarningFacts& f) {
  const auto& y = f.curve.inv_c2;
  const auto low = std::min_element(y.begin() + static_cast<std::ptrdiff_t>(f.range.first),
                                    y.begin() + static_cast<std::ptrdiff_t>(f.range.last));
  return DepletionDepth(*low, f.permittivity);
}

bool Lossy(const WarningFacts& f) {
  const auto& d = f.curve.dissipation;
  if (d.empty()) return false;
  return std::any_of(d.begin() + static_cast<std::ptrdiff_t>(f.range.first),
                     d.begin() + static_cast<std::ptrdiff_t>(f.range.last),
                     [](double value) { return value > kMaxDissipation; });
}

}  // namespace

double DebyeLength(double permittivity, double temperature_k, double nd_cm3) {
  using namespace physics;
  const double q = kElementaryCharge;
  return std::sqrt(permittivity * kVacuumPermittivity * kBoltzmann * temperature_k /
                   (q * q * nd_cm3 * kDonorDensityScale));
}

std::vector<texts::WarningText> FitWarnings(const WarningFacts& f) {
  std::vector<texts::WarningText> warnings;
  if (f.range.last - f.range.first < kFewPoints) warnings.push_back(texts::kFewPoints);
  if (f.fit.line.r2 < kMinR2) warnings.push_back(texts::kPoorFit);
  if (f.fit.nd_cm3 > kDegenerateCm3) warnings.push_back(texts::kDegenerate);
  const double debye =
      DebyeLength(f.permittivity, f.temperature_k.value_or(kDebyeTemperatureK), f.fit.nd_cm3);
  if (ShallowestDepth(f) < kMinDebyeLengths * debye) {
    warnings.push_back(texts::kShallow);
  }
  if (ProfileRatio(f.profile, f.range.first, f.range.last) > kUniformRatio) {
    warnings.push_back(texts::kNonUniform);
  }
  if (Lossy(f)) warnings.push_back(texts::kLossy);
  if (f.skipped_rows > 0) warnings.push_back(texts::kRowsSkipped);
  return warnings;
}

}  // namespace tomvela::analysis
