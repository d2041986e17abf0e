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
constexpr double kMaxDissipation = 0.1;

// Without a known type the text stays neutral instead of claiming donors or acceptors.
texts::WarningText DegenerateWarning(std::optional<DopingType> type) {
  if (!type) return texts::kDegenerate;
  return *type == DopingType::kN ? texts::kDegenerateDonor : texts::kDegenerateAcceptor;
}

// Depth grows with 1/c², so the smallest value in the range gives the shallowest point at either
// end of the sweep. The range must not be empty, because the minimum is dereferenced.
double ShallowestDepth(const WarningFacts& f) {
  const auto& y = f.curve.inv_c2;
  const auto low = std::min_element(y.begin() + static_cast<std::ptrdiff_t>(f.range.first),
                                    y.begin() + static_cast<std::ptrdiff_t>(f.range.last));
  return DepletionDepth(*low, f.permittivity);
}

// Whether some D of the range passes the test.
template <typename Test>
bool AnyDissipation(const WarningFacts& f, Test test) {
  // No D at all means no warning from either test; otherwise D is indexed like the curve's points
  // and must reach the range's end.
  const auto& d = f.curve.dissipation;
  if (d.empty()) return false;
  return std::any_of(d.begin() + static_cast<std::ptrdiff_t>(f.range.first),
                     d.begin() + static_cast<std::ptrdiff_t>(f.range.last), test);
}

// A negative D is a loss as large as a positive one, and a worse sign.
bool Lossy(const WarningFacts& f) {
  return AnyDissipation(f, [](double d) { return std::fabs(d) > kMaxDissipation; });
}

bool NegativeConductance(const WarningFacts& f) {
  return AnyDissipation(f, [](double d) { return d < 0; });
}

texts::WarningText LossyWarning(LossSource source) {
  switch (source) {
    case LossSource::kParallelConductance:
      return texts::kLossyConductance;
    case LossSource::kBehindSeriesResistance:
      return texts::kLossyBehindSeriesResistance;
    case LossSource::kSeriesResistance:
      return texts::kLossySeriesResistance;
    case LossSource::kDissipationColumn:
      // Leaves the switch for the column's text, which also serves as the fallback.
      break;
  }
  return texts::kLossyDissipationColumn;
}

// Whether N(W) leaves the fitted N at a point in [first, last).
bool LeavesFittedDensity(const WarningFacts& f, std::size_t first, std::size_t last) {
  // The profile may be shorter than the curve, hence the second bound. An empty stretch leaves
  // nothing, so the answer is false.
  for (std::size_t i = first; i < last && i < f.profile.size(); ++i) {
    const double ratio = f.profile[i] / f.fit.nd_cm3;
    // The negated comparison makes a NaN count as leaving. A fitted 7.5e12 against a measured 5e12
    // gives a ratio of 0.67, which is 0.33 away and over the 0.1 allowed.
    if (!(std::fabs(ratio - 1) <= kExtrapolationTolerance)) return true;
  }
  return false;
}

// The line is extended from the range to V0 across the points in between:
// above the range when 1/c² falls with V, below it when it rises. Only those
// before V0 were measured in depletion.
bool ExtrapolatedAcrossOtherDoping(const WarningFacts& f) {
  // The voltages must rise with the index for both walks. With a falling line fitted over −10 to
  // −5 V and V0 at 0.7 V, the measured points above −5 V and below 0.7 V are compared; the range's
  // own points are not.
  const auto& v = f.curve.voltage;
  const double v0 = f.fit.intercept_v;
  std::size_t first = f.range.last, last = f.range.last;
  if (f.fit.line.slope < 0) {
    while (last < v.size() && v[last] < v0) ++last;
  } else {
    first = last = f.range.first;
    while (first > 0 && v[first - 1] > v0) --first;
  }
  return LeavesFittedDensity(f, first, last);
}

bool ExtrapolatedVbi(const WarningFacts& f) {
  // The two plain limits on Vbi come first, as they settle the matter without looking at the
  // profile. The gap is tested just when the material is known.
  if (f.fit.vbi_v <= 0) return true;
  if (f.band_gap_v && f.fit.vbi_v > *f.band_gap_v) return true;
  return ExtrapolatedAcrossOtherDoping(f);
}

}  // namespace

// The scale brings N from cm⁻³ to m⁻³. Permittivity 11.7, 300 K and 1e16 cm⁻³ give about 41 nm, so
// points shallower than about 123 nm are flagged.
double DebyeLength(double permittivity, double temperature_k, double nd_cm3) {
  using namespace physics;
  const double q = kElementaryCharge;
  return std::sqrt(permittivity * kVacuumPermittivity * kBoltzmann * temperature_k /
                   (q * q * nd_cm3 * kDonorDensityScale));
}

// The order of the pushes is the order in which the warnings are reported. The tests are
// independent: D = −0.2 gives both the lossy and the negative conductance warning, D = −0.05 just
// the latter.
std::vector<texts::WarningText> FitWarnings(const WarningFacts& f) {
  std::vector<texts::WarningText> warnings;
  if (f.range.last - f.range.first < kFewPoints) warnings.push_back(texts::kFewPoints);
  if (f.fit.line.r2 < kMinR2) warnings.push_back(texts::kPoorFit);
  if (f.fit.nd_cm3 > kDegenerateCm3) warnings.push_back(DegenerateWarning(f.doping_type));
  const double debye =
      DebyeLength(f.permittivity, f.temperature_k.value_or(kDebyeTemperatureK), f.fit.nd_cm3);
  if (ShallowestDepth(f) < kShallowDebyeLengths * debye) {
    warnings.push_back(texts::kShallow);
  }
  if (ProfileRatio(f.profile, f.range.first, f.range.last) > kUniformRatio) {
    warnings.push_back(texts::kNonUniform);
  }
  if (ExtrapolatedVbi(f)) warnings.push_back(texts::kExtrapolatedVbi);
  if (Lossy(f)) warnings.push_back(LossyWarning(f.loss_source));
  if (NegativeConductance(f)) warnings.push_back(texts::kNegativeConductance);
  if (f.skipped_rows > 0) warnings.push_back(texts::kRowsSkipped);
  return warnings;
}

}  // namespace tomvela::analysis
