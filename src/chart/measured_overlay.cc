// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/measured_overlay.h"

#include <array>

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

}  // namespace tomvela
