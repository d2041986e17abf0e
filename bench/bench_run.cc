// The run: computing a sweep into the logs, and rendering a log as file text.
#include <benchmark/benchmark.h>

#include "core/characteristic_log.h"
#include "core/junction_run.h"

namespace {

using namespace tomvela;

RunState SampleState(double points) {
  RunState s;
  s.DonorDensity = 1e21;
  s.Permittivity = 10;
  s.DiffusionPotential = 0.6;
  s.ElectrodeArea = 1e-12;
  s.VacuumPermittivity = kVacuumPermittivity;
  s.ElementaryCharge = kElementaryCharge;
  s.SweepStart = -10;
  s.SweepEnd = 0;
  s.SweepStep = 10 / points;
  return s;
}

void BM_SweepBoth(benchmark::State& state) {
  const auto points = static_cast<double>(state.range(0));
  NullSeries series;
  CharacteristicLog cv, inv;
  for (auto _ : state) {
    RunState s = SampleState(points);
    cv.Clear();
    inv.Clear();
    cv.Reserve(static_cast<std::size_t>(state.range(0)) + 1);  // as the run does
    inv.Reserve(static_cast<std::size_t>(state.range(0)) + 1);
    cv.WriteHeader(Characteristic::Cv, {1e15, 10, 0.6, 1e-6});
    inv.WriteHeader(Characteristic::InvCapSquared, {1e15, 10, 0.6, 1e-6});
    benchmark::DoNotOptimize(SweepCapacitance(s, series, cv));
    benchmark::DoNotOptimize(SweepInvCapSquared(s, series, inv));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_SweepBoth)->Range(1 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

void BM_LogText(benchmark::State& state) {
  NullSeries series;
  CharacteristicLog cv;
  RunState s = SampleState(static_cast<double>(state.range(0)));
  cv.WriteHeader(Characteristic::Cv, {1e15, 10, 0.6, 1e-6});
  SweepCapacitance(s, series, cv);
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    cv.WriteText([&](std::string_view piece) { bytes += piece.size(); });
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_LogText)->Range(1 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
