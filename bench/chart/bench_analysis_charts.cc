// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window's drawing at a million measured points: measured
// markers over a characteristic chart (set, then one replot), a refit of such
// a curve (its fitted points and line, then one replot). Each figure is one
// whole change as the user waits for it; the 100 ms a frame may take is the
// yardstick.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "chart/characteristic/characteristic_chart.h"

namespace tomvela {
namespace {

constexpr int kPoints = 1'000'000;

// A reverse-bias sweep from -10 V to 0.5 V: 1/C² [uF⁻²] falling to the
// built-in voltage, with a little noise.
OverlayPoints MeasuredCurve(int points) {
  std::vector<double> x, y;
  x.reserve(static_cast<std::size_t>(points));
  y.reserve(static_cast<std::size_t>(points));
  const double step = 10.5 / (points - 1);
  for (int i = 0; i < points; ++i) {
    const double v = -10 + i * step;
    x.push_back(v);
    y.push_back(1.5e9 * (0.6 - v) * (1 + 1e-3 * std::sin(i)));
  }
  return {OverlayColour(0), MakeOverlayContainer(x, y), {}};
}

void BM_SetOverlaysAndReplot(benchmark::State& state) {
  CharacteristicChart chart(kInverseSquareChartSettings);
  const OverlayPoints curve = MeasuredCurve(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    chart.SetOverlays({curve});
    chart.Refresh();
  }
}
BENCHMARK(BM_SetOverlaysAndReplot)->Arg(kPoints)->Unit(benchmark::kMillisecond);

void BM_SetOverlayFitAndReplot(benchmark::State& state) {
  CharacteristicChart chart(kInverseSquareChartSettings);
  const int points = static_cast<int>(state.range(0));
  chart.SetOverlays({MeasuredCurve(points)});
  chart.Refresh();
  std::size_t first = 0;
  for (auto _ : state) {
    // A new fitted span each time, as a drag gives.
    first = (first + 1000) % static_cast<std::size_t>(points / 2);
    chart.SetOverlayFit(
        0, {first, first + static_cast<std::size_t>(points / 2), {-10, 0.6}, {1.59e10, 0}});
    chart.Refresh();
  }
}
BENCHMARK(BM_SetOverlayFitAndReplot)->Arg(kPoints)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tomvela
