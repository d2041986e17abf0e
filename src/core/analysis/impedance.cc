// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysis/impedance.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "core/analysis/report_texts.h"
#include "core/errors/errors.h"

namespace tomvela::analysis {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

[[noreturn]] void Refuse(std::string_view text) { throw Error(std::string(Translate(text))); }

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
  if (!s.model) return c.form == ImpedanceForm::kCs ? own : CapacitanceModel::kParallel;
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
  const auto d_at = [&] { return c.dissipation.empty() ? kNaN : c.dissipation[i]; };
  switch (c.form) {
    case ImpedanceForm::kCp:
    case ImpedanceForm::kCpD:
      return {c.capacitance[i], d_at()};
    case ImpedanceForm::kCs:
      return {kNaN, kNaN};
    case ImpedanceForm::kCsD:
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
  const double g = omega * p.cp * p.d;
  const double b = omega * p.cp;
  const double y2 = g * g + b * b;
  const double a = g - y2 * rs;
  return {y2 * p.cp / (a * a + b * b), a / b};
}

}  // namespace

ImpedanceOutcome ConvertToCapacitance(MeasuredCurve& c, const ImpedanceSettings& s) {
  if (s.frequency_hz && !(std::isfinite(*s.frequency_hz) && *s.frequency_hz > 0)) {
    Refuse(texts::kBadFrequency);
  }
  if (s.rs_ohm && !(std::isfinite(*s.rs_ohm) && *s.rs_ohm >= 0))
    Refuse(texts::kBadSeriesResistance);
  ImpedanceOutcome outcome{ResolveModel(c, s), ReportedFrequency(c, s), s.rs_ohm};
  if (s.rs_ohm && !HasLoss(c)) Refuse(texts::kNoLossForRs);
  const bool own_model = (outcome.model == CapacitanceModel::kSeries) == IsSeriesForm(c.form) &&
                         c.form != ImpedanceForm::kZTheta && c.form != ImpedanceForm::kZReIm;
  const bool needs_frequency = NeedsFrequency(c.form) || s.rs_ohm.has_value();
  if (needs_frequency && !s.frequency_hz && c.frequency.empty()) {
    // Cp itself needs no frequency; only its D does.
    const bool cp_as_read =
        own_model && !s.rs_ohm && (c.form == ImpedanceForm::kCpG || c.form == ImpedanceForm::kCpRp);
    if (!cp_as_read) Refuse(texts::kNoFrequency);
    c.partner = {};
    outcome.loss_unchecked = true;
    return outcome;
  }
  if (own_model && !s.rs_ohm && !NeedsFrequency(c.form)) return outcome;  // C and D as read

  const bool column = !s.frequency_from_option && !c.frequency.empty();
  const bool series = outcome.model == CapacitanceModel::kSeries;
  const std::size_t n = c.voltage.size();
  std::vector<double> capacitance(n), dissipation(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double f = column ? c.frequency[i] : s.frequency_hz.value_or(kNaN);
    const double omega = 2 * std::numbers::pi * (f > 0 ? f : kNaN);
    Parallel p = AsMeasured(c, i, omega);
    if (s.rs_ohm) p = WithoutSeriesResistance(p, omega, *s.rs_ohm);
    // A capacitance in its own model and uncorrected is kept as read.
    capacitance[i] = own_model && !s.rs_ohm ? c.capacitance[i]
                     : series               ? p.cp * (1 + p.d * p.d)
                                            : p.cp;
    dissipation[i] = p.d;
  }
  c.capacitance = std::move(capacitance);
  c.dissipation = std::move(dissipation);
  c.impedance = {};
  c.partner = {};
  return outcome;
}

}  // namespace tomvela::analysis
