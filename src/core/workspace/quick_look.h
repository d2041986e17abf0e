// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a curve shows before it can be analysed: its C-V and 1/C²-V points
// need neither es nor, for an absolute C, the area, so they are drawn as soon
// as the file is read; N, N(W), W and Vbi wait for what is missing.
//
//   absolute C, no es, no area -> QuickLookCurve: the prepared points (1/c²
//                                 per mm², as the charts draw C); Missing {es, area}
//   C per area, es 10           -> Missing {}
//   a C-f sweep                 -> QuickLookCurve: none (no C-V to draw)

#include <optional>
#include <vector>

#include "core/analysis/analysis.h"
#include "core/workspace/analysis_session.h"

namespace tomvela::analysis {

// The area an absolute curve without one is prepared and drawn with [mm²]:
// the charts multiply it back, so they show the file's own C.
inline constexpr double kQuickLookAreaMm2 = 1;

// The curve's points converted (impedance.h, with its model and Rs) and
// prepared, for a curve without results; none when even that fails (a C-f
// sweep, a pair needing a frequency nobody gave).
std::optional<PreparedCurve> QuickLookCurve(const SessionCurve& curve);

// What the curve still needs for N, in the form's order; empty when nothing.
enum class MissingInput { kPermittivity, kArea };
std::vector<MissingInput> MissingInputs(const SessionCurve& curve);

}  // namespace tomvela::analysis
