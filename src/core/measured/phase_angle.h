// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// θ of an impedance whose header gives no unit, in degrees or radians by its
// values. Analyser exports write radians and no unit, other meters degrees;
// the phase of a passive capacitive device lies within ±90°, so:
//
//   largest |θ| of the file's unitless θ columns
//     <= π/2 + 0.02  and >= 0.1  -> radians (kept), note PhaseInRadians
//     >  π/2 + 0.02              -> degrees (times π/180), note PhaseInDegrees
//     <  0.1 (every θ tiny)      -> throws Error: a resistor-like device in
//                                   either unit, which the values cannot tell
//
//   θ {-1.3655, -1.41}       -> radians, unchanged
//   θ {-78.2, -80.8}         -> degrees: {-1.36485, -1.41023} rad
//   θ {-0.01, -0.02}         -> Error "... (見出しに [deg] か [rad] を書いて下さい)"
//
// A file in degrees whose every |θ| lies between 0.1° and 1.61° (D above 35)
// would be read as radians: no C-V measurement looks like that.

#include <string_view>

#include "core/measured/measured_data.h"

namespace tomvela::analysis {

inline constexpr double kRadiansSlack = 0.02;  // noise beyond ±π/2 still read as radians
inline constexpr double kSmallestDecidingPhase = 0.1;

// Puts every θ of the file's curves in radians and marks the unit known.
void ReadPhaseInRadians(MeasuredFile& file, std::string_view file_name);

}  // namespace tomvela::analysis
