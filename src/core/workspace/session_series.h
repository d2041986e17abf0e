// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis window's curves as a series, and the colour ramp that follows
// it. What a set of curves is a series in: temperature when at least two of
// them differ in T, else frequency when at least two differ in f, else
// nothing. A curve's frequency is the one its capacitance was converted at
// (its analysis'), else its file's.
//
//   cigs-303K.txt (303 K) and cigs-213K.txt (213 K), both analysed
//     -> SessionSeriesOf: by temperature, rows 213 K then 303 K, no Vbi line
//   the same file twice (one T)            -> SessionSeriesOf: none
//   curves at 200, 250, 300 K and one without T
//     -> RampPositionsOf: {0, 0.5, 1, none}
//   curves at 1 kHz, 10 kHz, 100 kHz, no T -> RampPositionsOf: {0, 0.5, 1}

#include <optional>
#include <vector>

#include "core/series/series.h"
#include "core/workspace/analysis_session.h"

namespace tomvela::analysis {

std::optional<double> CurveFrequencyOf(const SessionCurve& curve);

// T when two of the curves' temperatures differ, else f when two of their
// frequencies differ, else none.
std::optional<SeriesBy> SeriesByOf(const std::vector<const SessionCurve*>& curves);

// The series of the analysed curves (SeriesOf), each curve a row with the T
// the user set; none when the analysed curves are no series (SeriesByOf).
std::optional<Series> SessionSeriesOf(const AnalysisSession& session);

// Where each curve stands on the colour ramp, 0 at the lowest T (or f) of
// the listed curves and 1 at the highest, linear in T and in log f; none
// for every curve when the curves are no series, and for a curve without the
// value, which keeps its palette colour.
std::vector<std::optional<double>> RampPositionsOf(const AnalysisSession& session);
std::vector<std::optional<double>> RampPositionsOf(const std::vector<const SessionCurve*>& curves);

}  // namespace tomvela::analysis
