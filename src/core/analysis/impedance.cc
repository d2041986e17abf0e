// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysis/impedance.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <vector>

#include "core/analysis/report_texts.h"
#include "core/analysis/series_resistance.h"
#include "core/errors/errors.h"

namespace tomvela::analysis {
namespace {

// Replaces a curve's measured pair with a capacitance and dissipation per point, in place.
// ConvertToCapacitance checks the settings, settles the model and returns early when the readings
// can stand as they are. Otherwise AsMeasured brings each point to a parallel Cp and D,
// WithoutSeriesResistance moves that behind Rs when one is removed, and the series model scales Cp
// to Cs last. Rs is settled before that loop from the same measured points, so the curve's columns
// must stay intact until the loop is done. A value that cannot be worked out travels as NaN
// instead of stopping the conversion.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

[[noreturn]] void Refuse(std::string_view text) { throw Error(std::string(Translate(text))); }

// The two impedance forms count as not series here, so ConvertToCapacitance excludes them by name
// when it asks whether a capacitance can be kept as read.
bool IsSeriesForm(ImpedanceForm form) {
  return form == ImpedanceForm::kCs || form == ImpedanceForm::kCsD || form == ImpedanceForm::kCsRs;
}

bool HasLoss(const MeasuredCurve& c) {
  return c.form != ImpedanceForm::kCs && (c.form != ImpedanceForm::kCp || !c.dissipation.empty());
}

// Whether D or Cp needs ω for this form (Rs aside).
bool NeedsFrequency(ImpedanceForm form) {
  return form == ImpedanceForm::kCpG || form == ImpedanceForm::kCpRp ||
         form == ImpedanceForm::kCsRs || form == ImpedanceForm::kZTheta ||
         form == ImpedanceForm::kZReIm;
}

CapacitanceModel ResolveModel(const MeasuredCurve& c, const ImpedanceSettings& s) {
  const CapacitanceModel own =
      IsSeriesForm(c.form) ? CapacitanceModel::kSeries : CapacitanceModel::kParallel;
  // With no model asked for, only Cs alone stays series, since it has no loss to convert with; Cs
  // with D or Rs goes to parallel.
  if (!s.model) return c.form == ImpedanceForm::kCs ? own : CapacitanceModel::kParallel;
  // Going from one model to the other takes the factor 1 + D², so a form without a loss can only
  // keep its own.
  if (*s.model != own && !HasLoss(c)) {
    Refuse(*s.model == CapacitanceModel::kParallel ? texts::kNoLossForParallel
                                                   : texts::kNoLossForSeries);
  }
  return *s.model;
}

// The frequency the outcome reports (see the header).
std::optional<double> ReportedFrequency(const MeasuredCurve& c, const ImpedanceSettings& s) {
  if (s.frequency_from_option || c.frequency.empty()) return s.frequency_hz;
  for (const double f : c.frequency) {
    // The negated equality makes a NaN row count as a varying frequency too.
    if (!(f == c.frequency.front())) return std::nullopt;
  }
  return c.frequency.front();
}

// Cp and D of one point as measured.
struct Parallel {
  double cp = kNaN;
  double d = kNaN;
};

Parallel AsMeasured(const MeasuredCurve& c, std::size_t i, double omega) {
  // A missing D column gives NaN, not 0, so an unknown loss is not taken for a lossless point.
  const auto d_at = [&] { return c.dissipation.empty() ? kNaN : c.dissipation[i]; };
  switch (c.form) {
    case ImpedanceForm::kCp:
    case ImpedanceForm::kCpD:
      return {c.capacitance[i], d_at()};
    case ImpedanceForm::kCs:
      return {kNaN, kNaN};
    case ImpedanceForm::kCsD:
      // For example, Cs 100 pF with D 0.5 gives Cp 100 / 1.25 = 80 pF.
      return {c.capacitance[i] / (1 + d_at() * d_at()), d_at()};
    case ImpedanceForm::kCpG:
      return {c.capacitance[i], c.partner[i] / (omega * c.capacitance[i])};
    case ImpedanceForm::kCpRp:
      return {c.capacitance[i], 1 / (omega * c.capacitance[i] * c.partner[i])};
    case ImpedanceForm::kCsRs: {
      const double d = omega * c.capacitance[i] * c.partner[i];
      return {c.capacitance[i] / (1 + d * d), d};
    }
    case ImpedanceForm::kZTheta: {
      // Y = 1 / Z has the magnitude 1 / |Z| and the angle −θ, with θ in radians. A capacitive
      // point has a negative θ and so a positive b: 1591.549 Ω at −π/2 and 1 MHz gives 100 pF.
      const double g = std::cos(c.partner[i]) / c.impedance[i];
      const double b = -std::sin(c.partner[i]) / c.impedance[i];
      return {b / omega, g / b};
    }
    case ImpedanceForm::kZReIm: {
      const double z2 = c.impedance[i] * c.impedance[i] + c.partner[i] * c.partner[i];
      return {-c.partner[i] / z2 / omega, c.impedance[i] / -c.partner[i]};
    }
  }
  return {};
}

// The device behind rs from the measured parallel admittance (see the header).
Parallel WithoutSeriesResistance(Parallel p, double omega, double rs) {
  // Z − rs equals (a − jb) / y2, and inverting it gives the new admittance y2 (a + jb) / (a² +
  // b²). With g 2.830e-4 S and b 4.505e-4 S, y2 is 2.830e-7, so 1000 Ω brings a to 0 and Cp from
  // 71.7 to 100 pF.
  const double g = omega * p.cp * p.d;
  const double b = omega * p.cp;
  const double y2 = g * g + b * b;
  double a = g - y2 * rs;
  // An rs the guard takes as Re Z = g / y2 (the automatic one, or one a
  // rounding above) leaves a = −g ε with ε within the guard's tolerance: none.
  if (a < 0 && a >= -2 * kSeriesResistanceTolerance * g) a = 0;  // twice: rounding
  return {y2 * p.cp / (a * a + b * b), a / b};
}

// Z = 1 / Y of a point, with Re Z worked as the correction works it.
std::complex<double> ImpedanceOf(Parallel p, double omega) {
  const double g = omega * p.cp * p.d;
  const double b = omega * p.cp;
  const double y2 = g * g + b * b;
  return {g / y2, -b / y2};
}

LossSource LossSourceOf(ImpedanceForm form, bool corrected) {
  // This comes before the form, because a correction recomputes D whatever columns it started
  // from.
  if (corrected) return LossSource::kBehindSeriesResistance;
  switch (form) {
    case ImpedanceForm::kCpG:
    case ImpedanceForm::kCpRp:
      return LossSource::kParallelConductance;
    case ImpedanceForm::kCsRs:
    case ImpedanceForm::kZTheta:
    case ImpedanceForm::kZReIm:
      return LossSource::kSeriesResistance;
    default:
      return LossSource::kDissipationColumn;
  }
}

bool Guarded(double v, GuardedVoltages g) {
  // Open ends become infinities, and min and max below accept the ends in either order: from 0 to
  // −2 guards −2..0 V. A NaN voltage is outside any range.
  const double from = g.from_v.value_or(-kInfinity), to = g.to_v.value_or(kInfinity);
  return v >= std::min(from, to) && v <= std::max(from, to);
}

double OmegaAt(const MeasuredCurve& c, const ImpedanceSettings& s, std::size_t i) {
  const bool column = !s.frequency_from_option && !c.frequency.empty();
  const double f = column ? c.frequency[i] : s.frequency_hz.value_or(kNaN);
  // A zero, negative or NaN frequency becomes NaN, so what is derived from ω at that row is NaN
  // rather than infinite.
  return 2 * std::numbers::pi * (f > 0 ? f : kNaN);
}

// The Rs to remove: the typed one once the guarded points allow it, or the
// largest the whole sweep allows.
double SeriesResistanceFor(const MeasuredCurve& c, const ImpedanceSettings& s,
                           GuardedVoltages guarded) {
  std::vector<std::complex<double>> z;
  z.reserve(c.voltage.size());
  for (std::size_t i = 0; i < c.voltage.size(); ++i) {
    // The automatic Rs looks at every point and ignores the guarded voltages; a typed one is
    // judged only against points inside them.
    if (s.rs_automatic || Guarded(c.voltage[i], guarded)) {
      const double omega = OmegaAt(c, s, i);
      z.push_back(ImpedanceOf(AsMeasured(c, i, omega), omega));
    }
  }
  if (s.rs_automatic) return EstimateSeriesResistance(z);
  // The dereference relies on the caller coming here only when Rs is automatic or has a value.
  CheckSeriesResistance(*s.rs_ohm, z);
  return *s.rs_ohm;
}

}  // namespace

ImpedanceOutcome ConvertToCapacitance(MeasuredCurve& c, const ImpedanceSettings& s,
                                      GuardedVoltages guarded) {
  // The negated test refuses NaN and infinity along with zero and negative values.
  if (s.frequency_hz && !(std::isfinite(*s.frequency_hz) && *s.frequency_hz > 0)) {
    Refuse(texts::kBadFrequency);
  }
  // Zero is allowed here, and rs_ohm is not looked at when Rs is automatic.
  if (!s.rs_automatic && s.rs_ohm && !(std::isfinite(*s.rs_ohm) && *s.rs_ohm >= 0))
    Refuse(texts::kBadSeriesResistance);
  const bool corrects = s.rs_automatic || s.rs_ohm.has_value();
  ImpedanceOutcome outcome{ResolveModel(c, s), ReportedFrequency(c, s),
                           s.rs_automatic ? std::nullopt : s.rs_ohm};
  outcome.loss_source = LossSourceOf(c.form, corrects);
  // This stands before the series-model check because Cs alone resolves to series: with an Rs it
  // is then told about the missing loss, not about the model.
  if (corrects && !HasLoss(c)) Refuse(texts::kNoLossForRs);
  const bool series = outcome.model == CapacitanceModel::kSeries;
  if (corrects && series) Refuse(texts::kSeriesResistanceWithSeriesModel);
  const bool own_model = series == IsSeriesForm(c.form) && c.form != ImpedanceForm::kZTheta &&
                         c.form != ImpedanceForm::kZReIm;
  const bool needs_frequency = NeedsFrequency(c.form) || corrects;
  // The frequency setting may come from the option or the file header, so only the lack of both it
  // and a column leaves ω unknown.
  if (needs_frequency && !s.frequency_hz && c.frequency.empty()) {
    // Cp itself needs no frequency; only its D does.
    const bool cp_as_read =
        own_model && !corrects && (c.form == ImpedanceForm::kCpG || c.form == ImpedanceForm::kCpRp);
    if (!cp_as_read) Refuse(texts::kNoFrequency);
    // Without ω the partner column cannot become a D, so it is dropped while the capacitance stays
    // as read.
    c.partner = {};
    outcome.loss_unchecked = true;
    return outcome;
  }
  if (own_model && !corrects && !NeedsFrequency(c.form)) return outcome;  // C and D as read

  if (corrects) {
    // A refused Rs throws here, while the curve's columns are still unchanged.
    outcome.rs_ohm = SeriesResistanceFor(c, s, guarded);
    outcome.rs_estimated = s.rs_automatic;
  }
  const std::size_t n = c.voltage.size();
  // The results go to new vectors because AsMeasured still reads the old columns for the points
  // that follow.
  std::vector<double> capacitance(n), dissipation(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double omega = OmegaAt(c, s, i);
    Parallel p = AsMeasured(c, i, omega);
    if (corrects) p = WithoutSeriesResistance(p, omega, *outcome.rs_ohm);
    // A capacitance in its own model and uncorrected is kept as read.
    capacitance[i] = own_model && !corrects ? c.capacitance[i]
                     : series               ? p.cp * (1 + p.d * p.d)
                                            : p.cp;
    // D is the same number in both models, so it needs no conversion for series.
    dissipation[i] = p.d;
  }
  c.capacitance = std::move(capacitance);
  c.dissipation = std::move(dissipation);
  // The form keeps its value although its partner columns are now gone, so a curve must be
  // converted only once.
  c.impedance = {};
  c.partner = {};
  return outcome;
}

}  // namespace tomvela::analysis
