// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A measured curve's points as the charts hold them: one point container for
// each of the C-V chart, the 1/C²-V chart and the N(W) chart. They are made
// where the curve's plot is made, on the loader's worker for a file being
// opened, and the charts share them as they are, so that showing a curve of
// a million points costs the GUI thread no work per point, and drawing the
// list again copies nothing.
//
//   PointsOf(curve) {V {-1, 0}, C {2e-4, 4e-4}, 1/C² {2.5e7, 6.25e6}, ...}
//     -> cv {(-1, 2e-4), (0, 4e-4)}, inv {(-1, 2.5e7), (0, 6.25e6)},
//        profile (W, N) ordered by W, profile_shallow where the N(W) points
//        are marked as shallower than 3 Debye lengths
//   GraphsOf(points, mirrored true) -> also forward_cv {(0, 4e-4), (1, 2e-4)}, forward_inv
//     likewise: the points as the calculator's charts draw them (MirroredPoints)

#include <qcustomplot.h>

#include <QSharedPointer>
#include <cstddef>

#include "core/workspace/workspace.h"

namespace tomvela {

struct CurveGraphs {
  QSharedPointer<QCPGraphDataContainer> cv, inv, profile;
  // The profile's points within 3 Debye lengths (CurvePoints::debye_shallow),
  // in the profile container's order: drawn hollow and grey.
  QCPDataSelection profile_shallow;
  // On the forward axis: cv and inv themselves unless mirrored.
  QSharedPointer<QCPGraphDataContainer> forward_cv, forward_inv;
  bool mirrored = false;
  std::size_t points = 0;  // of cv and inv
};

// Safe on any thread.
CurveGraphs GraphsOf(const analysis::CurvePoints& points, bool mirrored = false);

}  // namespace tomvela
