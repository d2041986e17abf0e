// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The calculator's model made from a curve's fit, so that Start draws a curve
// that lies on the fitted line at once.
//
// The model is 1/C² = 2 (Vd - V) / (q e0 es N S²): it meets 1/C² = 0 at Vd,
// with no kT/q term. The fitted line meets zero at the intercept V0 on the
// file's axis, so Vd is the intercept on the model's axis, forward bias
// positive: V0 for forward-positive data, -V0 for reverse-positive data. That
// is Vbi - kT/q: the built-in potential lies kT/q beyond the depletion
// approximation's intercept, and putting Vbi into Vd would move the whole
// curve kT/q away from the points.
//
// The sweep covers the measured voltages below Vd on the model's axis (V =
// -V_file for reverse-positive data): from the lowest, in steps of the data's
// spacing (rounded to 6 significant digits), to half a step past the highest
// (or Vd, when that is nearer), so that the sweep's own voltages are the
// measured ones.
//
//   uniform Si, 1e16 cm⁻³, V0 0.674 V, file -2, -1.9, ..., 0.4 V, S 2 mm²
//     -> junction {1e16, 11.7, 0.674, 2}, sweep {-2, 0.45, 0.1}
//   the same recorded reverse-positive (-0.4, ..., 2 V, V0 -0.674 V)
//     -> junction {1e16, 11.7, 0.674, 2}, sweep {-2, 0.45, 0.1}

#include <string_view>

#include "core/model/model.h"
#include "core/text/text.h"

namespace tomvela::analysis {

struct SessionCurve;  // analysis_session.h

struct FittedModel {
  JunctionParameters junction;
  Sweep sweep;
};

// S is the curve's area, or main_area_mm2 for a curve per unit area without
// one. Throws Error when the curve has no results, or when fewer than two
// measured voltages lie below Vd (no sweep: the sweep check's message).
FittedModel ModelOfFit(const SessionCurve& curve, double main_area_mm2);

// What Apply to model writes into the main window's fields and the sweep
// settings, in the fields' number format.
struct ModelTexts {
  JunctionTexts junction;
  SweepTexts sweep;
};

// The model's texts, passed through the calculator's own checks before they
// are given (the sweep check, and Start's checks with both characteristics
// ticked), so that Start runs them without a message. Throws Error with the
// check's message when one refuses.
//   ModelTextsOf({{1e16, 11.7, 0.674, 2}, {-2, 0.45, 0.1}}, {','})
//     -> {{"1E16", "11,7", "0,674", "2"}, {"-2", "0,45", "0,1"}}
ModelTexts ModelTextsOf(const FittedModel& model, NumberFormat format);

}  // namespace tomvela::analysis
