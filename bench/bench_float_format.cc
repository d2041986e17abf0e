// SPDX-License-Identifier: GPL-3.0-or-later
// The general float text, one number per iteration: the time shown is the
// time per number. A log line is two numbers, so a sweep of a million points
// writes two million of them.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "core/text/text.h"

namespace {

using tomvela::kMaxGeneralFloatChars;

// The voltages of a fine sweep, made by the running sum as the run makes them.
const std::vector<double>& SweepVoltages() {
  static const std::vector<double> values = [] {
    std::vector<double> v;
    double voltage = -1000;
    for (int i = 0; i < 1'000'001; ++i, voltage += 0.001) v.push_back(voltage);
    return v;
  }();
  return values;
}

// Log-uniform values between 10^low and 10^high.
std::vector<double> LogUniform(double low, double high) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> power(low, high);
  std::vector<double> v(1 << 16);
  for (double& x : v) x = std::pow(10.0, power(random));
  return v;
}

// Capacitances, as the C-V log holds them.
const std::vector<double>& Capacitances() {
  static const std::vector<double> values = LogUniform(-22, -17);
  return values;
}

// Their inverse squares, as the 1/C²-V log holds them.
const std::vector<double>& InverseSquares() {
  static const std::vector<double> values = LogUniform(33, 45);
  return values;
}

template <char* (*Format)(char*, double, tomvela::NumberFormat)>
void FormatEach(benchmark::State& state, const std::vector<double>& values) {
  char text[kMaxGeneralFloatChars];
  std::size_t i = 0;
  for (auto _ : state) {
    char* end = Format(text, values[i], {});
    benchmark::DoNotOptimize(end);
    benchmark::ClobberMemory();
    if (++i == values.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_FormatGeneral_Sweep(benchmark::State& state) {
  FormatEach<tomvela::FormatGeneralTo>(state, SweepVoltages());
}
void BM_FormatGeneral_Capacitance(benchmark::State& state) {
  FormatEach<tomvela::FormatGeneralTo>(state, Capacitances());
}
void BM_FormatGeneral_InverseSquare(benchmark::State& state) {
  FormatEach<tomvela::FormatGeneralTo>(state, InverseSquares());
}

// The exact way alone, the reference the fast way is measured against.
void BM_FormatGeneralExact_Sweep(benchmark::State& state) {
  FormatEach<tomvela::FormatGeneralExactTo>(state, SweepVoltages());
}
void BM_FormatGeneralExact_Capacitance(benchmark::State& state) {
  FormatEach<tomvela::FormatGeneralExactTo>(state, Capacitances());
}

// With the std::string the log lines are built from.
void BM_FormatGeneralString_Sweep(benchmark::State& state) {
  const std::vector<double>& values = SweepVoltages();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tomvela::FormatGeneral(values[i]));
    if (++i == values.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_FormatGeneral_Sweep);
BENCHMARK(BM_FormatGeneral_Capacitance);
BENCHMARK(BM_FormatGeneral_InverseSquare);
BENCHMARK(BM_FormatGeneralExact_Sweep);
BENCHMARK(BM_FormatGeneralExact_Capacitance);
BENCHMARK(BM_FormatGeneralString_Sweep);
