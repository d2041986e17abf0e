// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A curve of the analysis in the charts' units, ready to draw: the measured
// points on the C-V chart (C [uF]) and the 1/C²-V chart (1/C² [uF⁻²]), the
// fit on both, and the doping profile N(W). C is c x A, the curve's area; a
// curve per unit area without an area is drawn per mm² (A = 1 mm²).
//
//   cigs-303K.txt, area 57 mm², range 0..0.4 V (points 2..11)
//     -> points.voltage[i] = V, points.capacitance_uf[i] = C x 1e6,
//        fit {first 2, last 11, line from the lowest V to V0,
//             model C-V over the same span}

#include <cstddef>
#include <vector>

#include "core/workspace/analysis_session.h"

namespace tomvela::analysis {

struct CurvePoints {
  std::vector<double> voltage;         // V [V], increasing (the prepared curve's)
  std::vector<double> capacitance_uf;  // C [uF]
  std::vector<double> inv_c2_uf;       // 1/C² [uF⁻²]
  std::vector<double> depth_um;        // W [um], where N(W) is finite and positive
  std::vector<double> density_cm3;     // N(W) [cm⁻³], the same points
  // The same points again: true where W is under 3 Debye lengths
  // (CurveAnalysis::shallow_points), drawn hollow and grey.
  std::vector<bool> debye_shallow;
};

struct FitPlot {
  std::size_t first = 0, last = 0;              // the fitted points [first, last) of CurvePoints
  std::vector<double> line_v, line_inv_c2_uf;   // the fitted line, lowest V to V0
  std::vector<double> model_v, model_c_uf;      // C of the fitted line, the same span
  double window_from_um = 0, window_to_um = 0;  // W over the fitted points
};

// Linear in the points. PointsOf a curve without results holds its C-V and
// 1/C²-V points alone (quick_look.h), or nothing when even they cannot be
// had; FitOf it is empty.
CurvePoints PointsOf(const SessionCurve& curve);
FitPlot FitOf(const SessionCurve& curve);

// The calculator's charts draw V as the forward bias, as its model is: a
// curve fitted as reverse-positive is drawn there mirrored, V -> -V, in
// increasing order still, and its fit with it (the fitted points' indices
// counted from the other end). Depths and densities are as they were.
//   reverse-positive fit          -> DrawnMirrored true; forward-positive or none -> false
//   V {-0.4, 0, 2}, C {3, 2, 1}   -> MirroredPoints: V {-2, 0, 0.4}, C {1, 2, 3}
//   fit of 3 points [0, 2), line V {-0.4, 0.7}, model V {-0.4, 0.7}
//                                 -> MirroredFit: [1, 3), line V {-0.7, 0.4}, model V {-0.7, 0.4}
bool DrawnMirrored(const SessionCurve& curve);
CurvePoints MirroredPoints(CurvePoints points);
FitPlot MirroredFit(FitPlot fit, std::size_t points);

// A voltage span between the file's axis and the calculator's forward axis,
// either way: mirrored, V -> -V with its ends swapped so that from <= to
// still; otherwise as it is. The fitted range shaded on the calculator's
// chart and a range dragged across it go through here.
//   {0.1, 0.4}, mirrored -> {-0.4, -0.1}      {0.1, 0.4}, not mirrored -> {0.1, 0.4}
struct VoltageSpan {
  double from_v = 0, to_v = 0;
  bool operator==(const VoltageSpan&) const = default;
};
VoltageSpan ForwardAxisSpan(VoltageSpan span, bool mirrored);

}  // namespace tomvela::analysis
