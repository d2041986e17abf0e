// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/session_series.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tomvela::analysis {
namespace {

// Decides whether a set of curves is a series in temperature or in frequency, and builds the
// series' rows and the colour positions from that choice. SeriesByOf tries temperature first,
// reading the values through Differ and ValueOf, and both SessionSeriesOf and RampPositionsOf
// begin with its answer. The series takes analysed curves only, while the session's ramp takes
// every curve, so the two can settle on different variables for one session.
std::optional<double> ValueOf(const SessionCurve& curve, SeriesBy by) {
  return by == SeriesBy::kTemperature ? curve.inputs.temperature_k : CurveFrequencyOf(curve);
}

// Comparing with the first value found is enough: if none differs from it, all are equal. Curves
// without the value are skipped, so 300 K, none, 300 K do not differ.
bool Differ(const std::vector<const SessionCurve*>& curves, SeriesBy by) {
  std::optional<double> first;
  for (const SessionCurve* curve : curves) {
    const std::optional<double> value = ValueOf(*curve, by);
    if (!value) continue;
    if (first && *first != *value) return true;
    if (!first) first = value;
  }
  return false;
}

// Holds pointers rather than copies, so the list is good only while the session's curves stay in
// place.
std::vector<const SessionCurve*> ListedCurves(const AnalysisSession& session, bool analysed) {
  std::vector<const SessionCurve*> curves;
  for (std::size_t i = 0; i < session.size(); ++i) {
    if (!analysed || session.curve(i).analysis) curves.push_back(&session.curve(i));
  }
  return curves;
}

// Frequencies are spread by decades, as their axis is.
double RampScale(double value, SeriesBy by) {
  return by == SeriesBy::kFrequency && value > 0 ? std::log10(value) : value;
}

}  // namespace

std::optional<double> CurveFrequencyOf(const SessionCurve& curve) {
  if (curve.analysis && curve.analysis->impedance.frequency_hz) {
    return curve.analysis->impedance.frequency_hz;
  }
  return curve.facts.frequency_hz;
}

std::optional<SeriesBy> SeriesByOf(const std::vector<const SessionCurve*>& curves) {
  for (const SeriesBy by : {SeriesBy::kTemperature, SeriesBy::kFrequency}) {
    if (Differ(curves, by)) return by;
  }
  return std::nullopt;
}

std::optional<Series> SessionSeriesOf(const AnalysisSession& session) {
  const std::vector<const SessionCurve*> curves = ListedCurves(session, true);
  const std::optional<SeriesBy> by = SeriesByOf(curves);
  if (!by) return std::nullopt;
  // The series reads files; here every curve is a file of one curve, with
  // the T the user set for it.
  std::vector<FileAnalysis> files;
  for (const SessionCurve* curve : curves) {
    FileAnalysis file;
    file.file = curve->file;
    file.temperature_k = curve->inputs.temperature_k;
    // What a row takes of the analysis, without its points: the series is
    // made again on every refit, and a curve may hold a million of them.
    CurveAnalysis row;
    row.sweep = curve->sweep;
    row.temperature_k = curve->inputs.temperature_k;
    row.impedance = curve->analysis->impedance;
    // Replaces the frequency copied with the impedance just above, so a curve whose analysis has
    // none still carries its file's.
    row.impedance.frequency_hz = CurveFrequencyOf(*curve);
    row.fit = curve->analysis->fit;
    row.warnings = curve->analysis->warnings;
    file.curves.push_back(std::move(row));
    files.push_back(std::move(file));
  }
  return SeriesOf(files, *by);
}

std::vector<std::optional<double>> RampPositionsOf(const AnalysisSession& session) {
  return RampPositionsOf(ListedCurves(session, false));
}

std::vector<std::optional<double>> RampPositionsOf(const std::vector<const SessionCurve*>& curves) {
  std::vector<std::optional<double>> positions(curves.size());
  const std::optional<SeriesBy> by = SeriesByOf(curves);
  if (!by) return positions;
  std::vector<double> scaled;
  for (const SessionCurve* curve : curves) {
    if (const auto value = ValueOf(*curve, *by)) scaled.push_back(RampScale(*value, *by));
  }
  // The list cannot be empty here: a series is found only when two curves hold different values,
  // so both iterators can be dereferenced.
  const auto [low, high] = std::minmax_element(scaled.begin(), scaled.end());
  const double lowest = *low, span = *high - *low;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    if (const auto value = ValueOf(*curves[i], *by)) {
      // For 1, 10 and 100 kHz the scaled values are 3, 4 and 5, so 10 kHz stands at (4 - 3) / 2 =
      // 0.5. Two frequencies that differ only in their last digits can share one logarithm; the
      // span is then 0, and the test avoids dividing by it.
      positions[i] = span > 0 ? (RampScale(*value, *by) - lowest) / span : 0.0;
    }
  }
  return positions;
}

}  // namespace tomvela::analysis
