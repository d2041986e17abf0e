// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/overlays/curve_graphs.h"

#include "chart/overlays/measured_overlay.h"

namespace tomvela {

// Builds each container once so the charts can share it by pointer. The profile and its shallow
// marks go through the same depth ordering, so the selection's indices match the profile's points
// as long as depth, density and marks have equal lengths.
CurveGraphs GraphsOf(const analysis::CurvePoints& points, bool mirrored) {
  CurveGraphs graphs{.cv = MakeOverlayContainer(points.voltage, points.capacitance_uf),
                     .inv = MakeOverlayContainer(points.voltage, points.inv_c2_uf),
                     .profile = MakeProfileContainer(points.depth_um, points.density_cm3),
                     .profile_shallow = MarkedProfilePoints(points.depth_um, points.debye_shallow),
                     .forward_cv = {},
                     .forward_inv = {},
                     .mirrored = mirrored,
                     .points = points.voltage.size()};
  if (!mirrored) {
    // Copies the pointers, not the points: a change made through one name shows in the other.
    graphs.forward_cv = graphs.cv;
    graphs.forward_inv = graphs.inv;
    return graphs;
  }
  const analysis::CurvePoints forward = analysis::MirroredPoints(points);
  graphs.forward_cv = MakeOverlayContainer(forward.voltage, forward.capacitance_uf);
  graphs.forward_inv = MakeOverlayContainer(forward.voltage, forward.inv_c2_uf);
  return graphs;
}

}  // namespace tomvela
