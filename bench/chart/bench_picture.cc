// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a chart of ten million points: each picture format made in memory
// (the file write is the atomic save's, timed elsewhere), and the plotted
// points of a ten-million-point log as CSV text, handed on a piece at a time.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "chart/characteristic/characteristic_chart.h"
#include "chart/characteristic/chart_picture.h"
#include "core/files/files.h"

namespace tomvela {
namespace {

constexpr int kPoints = 10'000'000;

double SampleCapacitance(double v) { return 2.58e-17 * std::sqrt(10.6 / (0.6 - v)); }

void BM_EncodePicture(benchmark::State& state) {
  const auto format = static_cast<PictureFormat>(state.range(0));
  CharacteristicChart chart(kCvChartSettings);
  const double step = 10.5 / (kPoints - 1);
  for (int i = 0; i < kPoints; ++i) {
    chart.Add(-10 + i * step, SampleCapacitance(-10 + i * step) * 1e6);
  }
  chart.Refresh();
  std::size_t bytes = 0;
  for (auto _ : state) bytes = EncodePicture(chart, format).size();
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodePicture)
    ->ArgName("format")  // 0 bmp, 1 png (6 x 4 in, 300 dpi), 2 svg, 3 pdf
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond);

void BM_PlottedPointsCsv(benchmark::State& state) {
  std::vector<LogPoint> points(kPoints);
  const double step = 10.5 / (kPoints - 1);
  for (int i = 0; i < kPoints; ++i) {
    points[static_cast<std::size_t>(i)] = {-10 + i * step, SampleCapacitance(-10 + i * step)};
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    WritePlottedPointsCsv(Characteristic::Cv, points,
                          [&bytes](std::string_view piece) { bytes += piece.size(); });
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.counters["ns_per_point"] = benchmark::Counter(
      static_cast<double>(kPoints),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlottedPointsCsv)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tomvela
