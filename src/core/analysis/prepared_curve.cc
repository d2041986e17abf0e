#include "core/analysis/prepared_curve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/analysis/report_texts.h"
#include "core/error.h"

namespace tomvela::analysis {
namespace {

bool Usable(double v, double c) { return std::isfinite(v) && std::isfinite(c) && c > 0; }

// The usable points' indices in voltage order; a stable sort keeps a sweep
// that is already ordered as it is (the common case) in linear time.
std::vector<std::size_t> UsableInOrder(const MeasuredCurve& curve, std::size_t& dropped) {
  std::vector<std::size_t> order;
  order.reserve(curve.voltage.size());
  for (std::size_t i = 0; i < curve.voltage.size(); ++i) {
    if (Usable(curve.voltage[i], curve.capacitance[i])) order.push_back(i);
  }
  dropped = curve.voltage.size() - order.size();
  const auto by_voltage = [&](std::size_t a, std::size_t b) {
    return curve.voltage[a] < curve.voltage[b];
  };
  if (std::is_sorted(order.begin(), order.end(), by_voltage)) return order;
  // A sweep from forward to reverse bias is sorted backwards.
  std::reverse(order.begin(), order.end());
  if (!std::is_sorted(order.begin(), order.end(), by_voltage)) {
    std::stable_sort(order.begin(), order.end(), by_voltage);
  }
  return order;
}

}  // namespace

PreparedCurve PrepareCurve(const MeasuredCurve& curve, std::optional<double> area_m2) {
  if (!curve.per_area && !area_m2) throw Error(std::string(texts::kNoArea));
  const double scale = curve.per_area ? 1.0 : 1.0 / *area_m2;
  const bool has_d = curve.dissipation.size() == curve.voltage.size();
  PreparedCurve p;
  const std::vector<std::size_t> order = UsableInOrder(curve, p.dropped);
  if (order.empty()) throw Error(std::string(texts::kNoUsablePoints));
  p.voltage.reserve(order.size());
  p.capacitance.reserve(order.size());
  for (std::size_t begin = 0; begin < order.size();) {
    const double v = curve.voltage[order[begin]];
    std::size_t end = begin;
    double sum = 0, d = 0;
    for (; end < order.size() && curve.voltage[order[end]] == v; ++end) {
      sum += curve.capacitance[order[end]];
      if (has_d) d = std::max(d, curve.dissipation[order[end]]);
    }
    const double count = static_cast<double>(end - begin);
    p.voltage.push_back(v);
    p.capacitance.push_back(sum / count * scale);
    if (has_d) p.dissipation.push_back(d);
    p.merged += end - begin - 1;
    begin = end;
  }
  if (p.voltage.size() == 1 && order.size() > 1) throw Error(std::string(texts::kVoltagesEqual));
  return p;
}

}  // namespace tomvela::analysis
