// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a series is made of: its rows, its Vbi(T) line and its warnings, and
// the limits its checks use (series_analysis.h says how each is found).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/analysis.h"

namespace tomvela::analysis {

enum class SeriesBy { kTemperature, kFrequency };

inline constexpr double kDispersionTolerance = 0.1;  // largest N / smallest N - 1 allowed
inline constexpr std::size_t kVbiLineRows = 3;       // rows a Vbi(T) line needs
inline constexpr double kLargestLineValue = 1e100;   // |T| [K], |Vbi| [V] in the line
inline constexpr double kSmallestLineTemperatureK = 1e-100;

struct SeriesRow {
  std::string file;
  int sweep = 1;
  std::optional<double> temperature_k, frequency_hz;
  double nd_cm3 = 0, nd_sigma_cm3 = 0;
  double vbi_v = 0, vbi_sigma_v = 0;
  std::vector<texts::WarningText> warnings;  // the curve's
};

struct VbiLine {
  double slope_v_per_k = 0, slope_sigma_v_per_k = 0;
  double vbi_0k_v = 0, vbi_0k_sigma_v = 0;
  std::size_t rows = 0;  // fitted
  bool over_extrapolated = false;  // rows with extrapolated_vbi were fitted too
};

// Which rows the Vbi(T) line takes: those without extrapolated_vbi, or all
// (--vbi-line all), marked as such (VbiLine::over_extrapolated and the
// warning vbi_line_over_extrapolated).
enum class VbiLineRows { kUnflagged, kAll };

struct SeriesWarning {
  std::string_view code;
  std::string text;   // as written (Japanese), the source language
  std::string shown;  // in the language of Translate(), for the reports
};

struct Series {
  SeriesBy by = SeriesBy::kTemperature;
  std::vector<SeriesRow> rows;  // by increasing value; equal values keep the files' order
  std::optional<VbiLine> vbi_line;
  // The files left out, in order, then the rows out of the line, then dispersion.
  std::vector<SeriesWarning> warnings;
};

}  // namespace tomvela::analysis
