// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of measured data: reading and fitting a 1,000,000-row
// two-column CSV the way tomvela-cli --analyze does, against a plain C loop
// that reads the same file and converts every field with strtod; and the
// profile at 1e5 and 1e6 points, to show it is linear. Then the analysis
// window's work: loading a file into the session, a refit when the user drags
// the range, and the points made ready for the charts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/workspace/workspace.h"
#include "core/analysis/analysis.h"
#include "core/measured/measured.h"

namespace {

using namespace tomvela::analysis;

// Si, N 1e16 cm⁻³, Vbi 0.7 V: C per area [F/m²] at V.
double UniformC(double v) {
  return std::sqrt(1.602e-19 * 8.854e-12 * 11.7 * 1e22 / (2 * (0.7 - v)));
}

// A CSV of rows "V,C" from -10 V to 0 V, made once per row count in /tmp
// (about 40 bytes a row).
std::string CsvFile(long rows) {
  const std::string path = "/tmp/tomvela-bench-" + std::to_string(rows) + ".csv";
  if (std::FILE* existing = std::fopen(path.c_str(), "r")) {
    std::fclose(existing);
    return path;
  }
  std::FILE* f = std::fopen(path.c_str(), "w");
  std::fputs("Voltage [V],Capacitance [F]\n", f);
  for (long i = 0; i < rows; ++i) {
    const double v = -10 + 10.0 * static_cast<double>(i) / static_cast<double>(rows);
    std::fprintf(f, "%.9f,%.12e\n", v, UniformC(v) * 1e-7);
  }
  std::fclose(f);
  return path;
}

void BM_PlainStrtodRead(benchmark::State& state) {
  const std::string path = CsvFile(state.range(0));
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "r");
    char line[256];
    double sum = 0;
    std::fgets(line, sizeof line, f);  // the header
    while (std::fgets(line, sizeof line, f)) {
      char* end;
      sum += std::strtod(line, &end);
      sum += std::strtod(end + 1, &end);
    }
    std::fclose(f);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Read, prepare, profile, choose the range and fit: --analyze FILE --eps 11.7
// --area 0.1 without its printing.
void BM_ReadAndFit(benchmark::State& state) {
  const std::string path = CsvFile(state.range(0));
  AnalysisSettings settings;
  settings.permittivity = 11.7;
  settings.area_mm2 = 0.1;
  for (auto _ : state) {
    const FileAnalysis a = AnalyzeFile(path, ReadMeasuredFile(path, {}), settings);
    benchmark::DoNotOptimize(a.curves.front().fit.nd_cm3);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The reader alone, to tell its share of BM_ReadAndFit.
void BM_ReadOnly(benchmark::State& state) {
  const std::string path = CsvFile(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadMeasuredFile(path, {}).curves.front().voltage.back());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Profile(benchmark::State& state) {
  MeasuredCurve curve;
  curve.per_area = true;
  const long n = state.range(0);
  for (long i = 0; i < n; ++i) {
    const double v = -10 + 10.0 * static_cast<double>(i) / static_cast<double>(n);
    curve.voltage.push_back(v);
    curve.capacitance.push_back(UniformC(v));
  }
  const PreparedCurve prepared = PrepareCurve(curve, std::nullopt);
  for (auto _ : state) {
    benchmark::DoNotOptimize(DopingProfile(prepared, 11.7).back());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

CurveDefaults SiDefaults() {
  CurveDefaults d;
  d.options.permittivity = 11.7;
  d.options.area_mm2 = 0.1;
  return d;
}

// Read, prepare, profile and fit automatically: what opening a file costs.
void BM_LoadMeasured(benchmark::State& state) {
  const std::string path = CsvFile(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(LoadMeasured(path, SiDefaults()).front().analysis->fit.nd_cm3);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A drag across the 1/C²-V chart: a given range over 60 % of the points,
// alternating between two so that each one is a real refit.
void BM_SetRange(benchmark::State& state) {
  const std::string path = CsvFile(state.range(0));
  AnalysisSession session;
  session.Add(LoadMeasured(path, SiDefaults()));
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    session.SetRange(0, -8.0, wide ? -2.0 : -2.5);
    benchmark::DoNotOptimize(session.curve(0).analysis->fit.nd_cm3);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PointsOf(benchmark::State& state) {
  const std::string path = CsvFile(state.range(0));
  const SessionCurve curve = LoadMeasured(path, SiDefaults()).front();
  for (auto _ : state) {
    benchmark::DoNotOptimize(PointsOf(curve).density_cm3.back());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// On a shared machine the fastest repetition is the fairest figure:
// --benchmark_repetitions=9 --benchmark_report_aggregates_only=true.
double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

BENCHMARK(BM_PlainStrtodRead)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_ReadAndFit)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_ReadOnly)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_Profile)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);

BENCHMARK(BM_LoadMeasured)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_SetRange)
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_PointsOf)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);

}  // namespace
