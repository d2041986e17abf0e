// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A file's temperature from its temperature column: the mean of the rows
// read, when they all lie within kSteadyTemperatureSpanK of each other. The
// column then wins over a temperature in the file's header (as a frequency
// column does), and a note says where the value came from. A column that
// spans more leaves the header's temperature (or none): the curves were not
// measured at one temperature, and one value for the file would be wrong for
// some of them. Each sweep whose own rows lie within kSteadyTemperatureSpanK
// then takes their mean as its temperature (MeasuredCurve::temperature_k),
// and a note says so; when none does, the note says the column was not used.
//
//   302.9, 303.0, 303.1 K in column "T [K]"
//     -> facts.temperature_k 303, note "温度は列 T [K] の平均 303 K を使用"
//   213 K in sweep 1, 303 K in sweep 2, header 300 K
//     -> facts.temperature_k 300 (unchanged), sweep 1 at 213 K, sweep 2 at
//        303 K, note "温度の列 T [K] の値が … (213–303 K)、掃引ごとの平均を…"
//   one sweep ramping 213 -> 303 K -> no temperature taken, note "… 温度に使いませんでした"
//   no row with a finite value -> nothing changes

#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "core/measured/measured_data.h"
#include "core/measured/note.h"

namespace tomvela::analysis {

inline constexpr double kSteadyTemperatureSpanK = 1.0;

class TemperatureColumn {
 public:
  // A value in kelvin; one that is not finite and above 0 K is skipped.
  void Add(double kelvin);
  // The mean of the values added when they lie within kSteadyTemperatureSpanK;
  // none otherwise, or when none was added.
  std::optional<double> SteadyMean() const;
  // This is the whole column; sweeps[i] holds the rows of curves[i].
  void Resolve(std::string_view column, const std::vector<TemperatureColumn>& sweeps,
               std::vector<MeasuredCurve>& curves, FileFacts& facts,
               std::vector<Note>& notes) const;

 private:
  double sum_ = 0;
  double low_ = std::numeric_limits<double>::infinity();
  double high_ = -std::numeric_limits<double>::infinity();
  std::size_t count_ = 0;
};

}  // namespace tomvela::analysis
