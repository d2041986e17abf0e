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
  // The remainder of a negative index is negative in C++, so size is added before the second
  // remainder: -1 gives -1, then 7, the grey.
  return kPalette[static_cast<std::size_t>((index % size + size) % size)];
}

QColor RampColour(double position) {
  struct Stop {
    double at;
    int red, green, blue;
  };
  constexpr std::array<Stop, 3> kRamp = {{{0, 40, 70, 190}, {0.5, 130, 60, 170}, {1, 200, 30, 70}}};
  const double at = std::clamp(position, 0.0, 1.0);
  // The middle stop belongs to the upper segment, where its share is 0, so both segments meet in
  // the same colour. Position 0.25 lies in the lower one with share 0.5: (85, 65, 180).
  const Stop& low = at < kRamp[1].at ? kRamp[0] : kRamp[1];
  const Stop& high = at < kRamp[1].at ? kRamp[1] : kRamp[2];
  const double share = (at - low.at) / (high.at - low.at);
  const auto mix = [share](int a, int b) {
    return static_cast<int>(std::lround(a + share * (b - a)));
  };
  return QColor(mix(low.red, high.red), mix(low.green, high.green), mix(low.blue, high.blue));
}

QColor CurveColour(int palette_index, std::optional<double> ramp_position) {
  // Tests whether a position is present, not its value, so 0 still takes the ramp's blue end.
  return ramp_position ? RampColour(*ramp_position) : OverlayColour(palette_index);
}

namespace {

// The order of the points by depth, as the graph draws them. Reversed first:
// a profile in voltage order is sorted by that alone.
std::vector<std::size_t> DepthOrder(const std::vector<double>& depth_um, std::size_t count) {
  std::vector<std::size_t> order(count);
  for (std::size_t i = 0; i < count; ++i) order[i] = i;
  const auto by_depth = [&depth_um](std::size_t a, std::size_t b) {
    return depth_um[a] < depth_um[b];
  };
  // Two linear checks spare the sort for a profile already in order either way. When the sort does
  // run, it starts from the reversed order, so points of equal depth end up last one first: depths
  // {0.2, 0.1, 0.2} give order {1, 2, 0}.
  if (!std::is_sorted(order.begin(), order.end(), by_depth)) {
    std::reverse(order.begin(), order.end());
    if (!std::is_sorted(order.begin(), order.end(), by_depth)) {
      std::stable_sort(order.begin(), order.end(), by_depth);
    }
  }
  return order;
}

}  // namespace

QSharedPointer<QCPGraphDataContainer> MakeProfileContainer(const std::vector<double>& depth_um,
                                                           const std::vector<double>& density_cm3) {
  const std::size_t count = std::min(depth_um.size(), density_cm3.size());
  const std::vector<std::size_t> order = DepthOrder(depth_um, count);
  QVector<QCPGraphData> data(static_cast<qsizetype>(count));
  for (std::size_t i = 0; i < count; ++i) {
    data[static_cast<qsizetype>(i)] = QCPGraphData(depth_um[order[i]], density_cm3[order[i]]);
  }
  auto container = QSharedPointer<QCPGraphDataContainer>::create();
  // True tells the container that the data is sorted by key, so it skips its own sort; its lookups
  // rely on that order.
  container->add(data, true);
  return container;
}

QCPDataSelection MarkedProfilePoints(const std::vector<double>& depth_um,
                                     const std::vector<bool>& marks) {
  // The order depends on this count as well as on the depths, so marks shorter than the profile
  // could shift the indices.
  const std::size_t count = std::min(depth_um.size(), marks.size());
  const std::vector<std::size_t> order = DepthOrder(depth_um, count);
  QCPDataSelection selection;
  for (std::size_t i = 0; i < count; ++i) {
    const int at = static_cast<int>(i);
    // False puts off merging, which would otherwise be repeated for each marked point.
    if (marks[order[i]]) selection.addDataRange(QCPDataRange(at, at + 1), false);
  }
  // Joins neighbouring one-point ranges: marks at 0, 1, 2 and 5 become [0, 3) and [5, 6).
  selection.simplify();
  return selection;
}

}  // namespace tomvela
