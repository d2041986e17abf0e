// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/overlays/measured_overlay.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tomvela {
namespace {

// Far from the ideal series' red and from each other, and dark enough to
// show on the charts' grey.
const std::array<QColor, 8> kPalette = {
    QColor(31, 119, 180),   // blue
    QColor(44, 160, 44),    // green
    QColor(255, 127, 14),   // orange
    QColor(148, 103, 189),  // purple
    QColor(0, 128, 128),    // teal
    QColor(140, 86, 75),    // brown
    QColor(204, 0, 204),    // magenta
    QColor(128, 128, 128),  // grey
};

}  // namespace

QColor OverlayColour(int index) {
  const int size = static_cast<int>(kPalette.size());
  return kPalette[static_cast<std::size_t>((index % size + size) % size)];
}

QColor RampColour(double position) {
  struct Stop {
    double at;
    int red, green, blue;
  };
  constexpr std::array<Stop, 3> kRamp = {{{0, 40, 70, 190}, {0.5, 130, 60, 170}, {1, 200, 30, 70}}};
  const double at = std::clamp(position, 0.0, 1.0);
  const Stop& low = at < kRamp[1].at ? kRamp[0] : kRamp[1];
  const Stop& high = at < kRamp[1].at ? kRamp[1] : kRamp[2];
  const double share = (at - low.at) / (high.at - low.at);
  const auto mix = [share](int a, int b) {
    return static_cast<int>(std::lround(a + share * (b - a)));
  };
  return QColor(mix(low.red, high.red), mix(low.green, high.green), mix(low.blue, high.blue));
}

QColor CurveColour(int palette_index, std::optional<double> ramp_position) {
  return ramp_position ? RampColour(*ramp_position) : OverlayColour(palette_index);
}

// Reversed first: a profile in voltage order is sorted by that alone.
QSharedPointer<QCPGraphDataContainer> MakeProfileContainer(const std::vector<double>& depth_um,
                                                           const std::vector<double>& density_cm3) {
  const std::size_t count = std::min(depth_um.size(), density_cm3.size());
  QVector<QCPGraphData> data(static_cast<qsizetype>(count));
  for (std::size_t i = 0; i < count; ++i) {
    data[static_cast<qsizetype>(i)] = QCPGraphData(depth_um[i], density_cm3[i]);
  }
  const auto by_depth = [](const QCPGraphData& a, const QCPGraphData& b) { return a.key < b.key; };
  if (!std::is_sorted(data.begin(), data.end(), by_depth)) {
    std::reverse(data.begin(), data.end());
    if (!std::is_sorted(data.begin(), data.end(), by_depth)) {
      std::stable_sort(data.begin(), data.end(), by_depth);
    }
  }
  auto container = QSharedPointer<QCPGraphDataContainer>::create();
  container->add(data, true);
  return container;
}

}  // namespace tomvela
