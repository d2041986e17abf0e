// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/curve_graphs.h"

#include "chart/measured_overlay.h"
#include "chart/profile_chart.h"

namespace tomvela {

// Builds three graph data containers from one curve's points: two with the voltage as x, and the
// profile from depth and density.
CurveGraphs GraphsOf(const analysis::CurvePoints& points) {
  return {MakeOverlayContainer(points.voltage, points.capacitance_uf),
          MakeOverlayContainer(points.voltage, points.inv_c2_uf),
          MakeProfileContainer(points.depth_um, points.density_cm3)};
}

}  // namespace tomvela
