// SPDX-License-Identifier: GPL-3.0-or-later
// Ten million points per chart: adding them, replotting them whole (adaptive
// sampling) and replotting a zoomed part, and the memory the chart holds.
//
// Memory is reported twice: bytes_per_point counts the point container's
// capacity, resident_per_point the growth of the process' resident memory
// while the points were added (pages reserved but never touched cost none).

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "chart/characteristic/characteristic_chart.h"

namespace tomvela {
namespace {

constexpr int kPoints = 10'000'000;

long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * 4096;
}

// A sweep from -10 V to 0.5 V with the C-V values of a run.
void Fill(CharacteristicChart& chart, int points) {
  const double step = 10.5 / (points - 1);
  for (int i = 0; i < points; ++i) {
    const double v = -10 + i * step;
    chart.Add(v, 2.58e-11 * std::sqrt(10.6 / (0.6 - v)));
  }
}

void BM_AddPoints(benchmark::State& state) {
  CharacteristicChart chart(kCvChartSettings);
  const int points = static_cast<int>(state.range(0));
  for (auto _ : state) {
    chart.Clear();
    const long resident_before = ResidentBytes();
    Fill(chart, points);
    state.PauseTiming();
    state.counters["resident_per_point"] =
        static_cast<double>(ResidentBytes() - resident_before) / points;
    state.counters["bytes_per_point"] =
        static_cast<double>(chart.PointBytes()) / points;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddPoints)->Arg(kPoints)->Unit(benchmark::kMillisecond);

void BM_Replot(benchmark::State& state) {
  CharacteristicChart chart(kCvChartSettings);
  Fill(chart, static_cast<int>(state.range(0)));
  chart.Refresh();
  for (auto _ : state) chart.Refresh();
}
BENCHMARK(BM_Replot)->Arg(kPoints)->Unit(benchmark::kMillisecond);

void BM_ZoomedReplot(benchmark::State& state) {
  CharacteristicChart chart(kCvChartSettings);
  Fill(chart, static_cast<int>(state.range(0)));
  chart.Refresh();
  // A tenth of the sweep, a million points, at full height.
  chart.Zoom(chart.LeftRange(), QCPRange(-6, -4.95));
  for (auto _ : state) chart.Refresh();
  state.counters["zoomed"] = chart.IsZoomed();
}
BENCHMARK(BM_ZoomedReplot)->Arg(kPoints)->Unit(benchmark::kMillisecond);

void BM_RenderPicture(benchmark::State& state) {
  CharacteristicChart chart(kCvChartSettings);
  Fill(chart, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(chart.RenderBmp());
}
BENCHMARK(BM_RenderPicture)->Arg(kPoints)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tomvela
