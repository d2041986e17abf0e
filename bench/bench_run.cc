// SPDX-License-Identifier: GPL-3.0-or-later
// The run: computing a sweep into the logs, and rendering a log as file text.
#include <benchmark/benchmark.h>

#include "core/files/files.h"
#include "core/model/model.h"

namespace {

using namespace tomvela;

constexpr JunctionParameters kSample{1e15, 10, 0.6, 1e-6};

// A real-valued count keeps the step fractional: 1024 points give 10 / 1024 = 0.009765625 V.
Sweep SampleSweep(double points) { return {-10, 0, 10 / points}; }

// One characteristic into its log, as a run writes it (the chart not drawn).
SweepEnd SweepInto(Characteristic c, const Sweep& sweep, CharacteristicLog& log) {
  return SweepCharacteristic(JunctionModel(kSample), c, sweep,
                             [&](double voltage, double value, double plotted) {
                               // Nothing draws the plotted value here, so this keeps the compiler
                               // from dropping the work that makes it.
                               benchmark::DoNotOptimize(plotted);
                               log.WritePoint(voltage, value);
                             });
}

void BM_SweepBoth(benchmark::State& state) {
  const auto points = static_cast<std::size_t>(state.range(0));
  const Sweep sweep = SampleSweep(static_cast<double>(points));
  // Both logs outlive an iteration, so each pass has to clear them first or the points of earlier
  // passes would pile up.
  CharacteristicLog cv, inv;
  for (auto _ : state) {
    cv.Clear();
    inv.Clear();
    // One more than the number of steps, for the voltage at the far end: 1024 steps have 1025
    // ends.
    cv.Reserve(points + 1);  // as the run does
    inv.Reserve(points + 1);
    cv.WriteHeader(Characteristic::Cv, kSample);
    inv.WriteHeader(Characteristic::InvCapSquared, kSample);
    benchmark::DoNotOptimize(SweepInto(Characteristic::Cv, sweep, cv));
    benchmark::DoNotOptimize(SweepInto(Characteristic::InvCapSquared, sweep, inv));
  }
  // Doubled because each point is computed once for each characteristic, so the rate is per value,
  // not per voltage.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_SweepBoth)->Range(1 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

void BM_LogText(benchmark::State& state) {
  CharacteristicLog cv;
  cv.WriteHeader(Characteristic::Cv, kSample);
  // The log is filled once, ahead of the loop, so only the rendering is timed.
  SweepInto(Characteristic::Cv, SampleSweep(static_cast<double>(state.range(0))), cv);
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Reset on each pass so that it ends as the size of one text; the byte total below multiplies
    // it by the iterations.
    bytes = 0;
    // The pieces are only measured, not joined or written, which keeps disk time out of the
    // result.
    cv.WriteText([&](std::string_view piece) { bytes += piece.size(); });
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_LogText)->Range(1 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
