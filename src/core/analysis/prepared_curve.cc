// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysis/prepared_curve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/analysis/report_texts.h"
#include "core/errors/errors.h"

namespace tomvela::analysis {
namespace {

bool Usable(double v, double c) { return std::isfinite(v) && std::isfinite(c) && c > 0; }

// Whether every point is usable and the voltages rise: the common large
// file, whose vectors are then taken over as they stand.
bool UsableAndRising(const MeasuredCurve& curve) {
  const auto& v = curve.voltage;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!Usable(v[i], curve.capacitance[i]) || (i > 0 && !(v[i] > v[i - 1]))) return false;
  }
  return true;
}

void TakeOver(MeasuredCurve& curve, double scale, PreparedCurve& p) {
  for (double& c : curve.capacitance) c = 1 / ((c * scale) * (c * scale));
  p.voltage = std::move(curve.voltage);
  p.inv_c2 = std::move(curve.capacitance);
  if (curve.dissipation.size() == p.voltage.size()) p.dissipation = std::move(curve.dissipation);
}

// The usable points' indices in voltage order; a sweep from forward to
// reverse bias is only reversed, anything else sorted stably.
std::vector<std::size_t> UsableInOrder(const MeasuredCurve& curve) {
  std::vector<std::size_t> order;
  order.reserve(curve.voltage.size());
  for (std::size_t i = 0; i < curve.voltage.size(); ++i) {
    if (Usable(curve.voltage[i], curve.capacitance[i])) order.push_back(i);
  }
  const auto by_voltage = [&](std::size_t a, std::size_t b) {
    return curve.voltage[a] < curve.voltage[b];
  };
  if (std::is_sorted(order.begin(), order.end(), by_voltage)) return order;
  std::reverse(order.begin(), order.end());
  if (!std::is_sorted(order.begin(), order.end(), by_voltage)) {
    std::stable_sort(order.begin(), order.end(), by_voltage);
  }
  return order;
}

// Appends the count points index_at(0), index_at(1), ... (in voltage order),
// one per voltage.
template <class IndexAt>
void MergeInOrder(const MeasuredCurve& curve, std::size_t count, IndexAt index_at, double scale,
                  PreparedCurve& p) {
  const bool has_d = curve.dissipation.size() == curve.voltage.size();
  p.voltage.reserve(count);
  p.inv_c2.reserve(count);
  for (std::size_t begin = 0; begin < count;) {
    const double v = curve.voltage[index_at(begin)];
    std::size_t end = begin;
    double sum = 0, d = 0;
    for (; end < count && curve.voltage[index_at(end)] == v; ++end) {
      sum += curve.capacitance[index_at(end)];
      if (has_d) d = std::max(d, curve.dissipation[index_at(end)]);
    }
    const double c = sum / static_cast<double>(end - begin) * scale;
    p.voltage.push_back(v);
    p.inv_c2.push_back(1 / (c * c));
    if (has_d) p.dissipation.push_back(d);
    p.merged += end - begin - 1;
    begin = end;
  }
}

}  // namespace

PreparedCurve PrepareCurve(MeasuredCurve curve, std::optional<double> area_m2) {
  if (!curve.per_area && !area_m2) throw Error(std::string(Translate(texts::kNoArea)));
  const double scale = curve.per_area ? 1.0 : 1.0 / *area_m2;
  PreparedCurve p;
  std::size_t usable = curve.voltage.size();
  if (UsableAndRising(curve)) {
    TakeOver(curve, scale, p);
  } else {
    const std::vector<std::size_t> order = UsableInOrder(curve);
    usable = order.size();
    p.dropped = curve.voltage.size() - usable;
    MergeInOrder(
        curve, usable, [&order](std::size_t k) { return order[k]; }, scale, p);
  }
  if (p.voltage.empty()) throw Error(std::string(Translate(texts::kNoUsablePoints)));
  // C per area so small or so large that 1/c^2 overflows or vanishes: the
  // area does not fit the capacitances measured.
  if (!curve.per_area) {
    for (const double inv_c2 : p.inv_c2) {
      if (!std::isfinite(inv_c2) || !(inv_c2 > 0))
        throw Error(std::string(Translate(texts::kAreaOutOfRange)));
    }
  }
  if (p.voltage.size() == 1 && usable > 1)
    throw Error(std::string(Translate(texts::kVoltagesEqual)));
  return p;
}

}  // namespace tomvela::analysis
