// SPDX-License-Identifier: GPL-3.0-or-later
// Admittance spectroscopy of 1000 C-f files of 100 points each, read from
// disk and analysed together (the target: under a second), and the analysis
// alone on spectra already in memory.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "core/admittance/admittance.h"

namespace {

constexpr int kFiles = 1000;
constexpr int kPoints = 100;

// One level (Ea 0.25 eV, ξ0 1e5 /(s K²)) behind 5 Ω, 20 Hz to 2 MHz.
std::string SpectrumText(double t) {
  std::string text = "Temperature [K]: " + std::to_string(t) + "\nFrequency [Hz]\tC [nF]\tRp [Ohm]\n";
  // The rate grows with temperature, which moves the capacitance step through the frequency
  // window. At 200 K it is about 2.0e3 rad/s, or 319 Hz, and at the last file's 334.865 K about
  // 1.9e6 rad/s, or 308 kHz, so the step stays inside the sweep.
  const double w0 = 1e5 * t * t * std::exp(-0.25 / (8.617333e-5 * t));
  char row[96];
  for (int i = 0; i < kPoints; ++i) {
    // Log-spaced, with kPoints - 1 in the divisor so that i = 0 gives 20 Hz and i = 99 gives
    // exactly the 2 MHz end.
    const double f = 20 * std::pow(1e5, i / double(kPoints - 1));
    const std::complex<double> jw(0, 2 * std::numbers::pi * f);
    // The capacitance falls from 30 nF well below w0 to 20 nF well above it; the 1e-7 S term is a
    // leak in parallel.
    const std::complex<double> y = jw * (20e-9 + 10e-9 / (1.0 + jw / w0)) + 1e-7;
    // A series resistance adds to impedance, not admittance, so y is inverted, given its 5 Ω and
    // inverted back.
    const std::complex<double> seen = 1.0 / (1.0 / y + 5.0);
    std::snprintf(row, sizeof row, "%.6g\t%.7g\t%.7g\n", f, seen.imag() / jw.imag() * 1e9,
                  1 / seen.real());
    text += row;
  }
  return text;
}

const std::vector<std::string>& SpectrumFiles() {
  // Built on the first call only, so both benchmarks share one set of files.
  static const std::vector<std::string> files = [] {
    const auto dir = std::filesystem::temp_directory_path() / "tomvela_bench_admittance";
    std::filesystem::create_directories(dir);
    std::vector<std::string> paths;
    for (int i = 0; i < kFiles; ++i) {
      paths.push_back((dir / ("cf-" + std::to_string(i) + ".txt")).string());
      // The temporary stream closes at the end of this statement, so each file is complete before
      // its path is used.
      std::ofstream(paths.back()) << SpectrumText(200 + 0.135 * i);
    }
    return paths;
  }();
  return files;
}

void BM_AdmittanceOf1000Files(benchmark::State& state) {
  const std::vector<std::string>& files = SpectrumFiles();
  for (auto _ : state) {
    std::vector<tomvela::analysis::SpectrumInput> spectra;
    for (const std::string& file : files) {
      for (auto& s : tomvela::analysis::ReadSpectra(file, {})) spectra.push_back(std::move(s));
    }
    const auto result = tomvela::analysis::AnalyzeAdmittance(spectra, {.rs = {{}, true}});
    benchmark::DoNotOptimize(result.arrhenius);
  }
}
BENCHMARK(BM_AdmittanceOf1000Files)->Unit(benchmark::kMillisecond);

void BM_AdmittanceAnalysisOnly(benchmark::State& state) {
  // Filled before the timed loop, so reading the files stays out of the figure.
  std::vector<tomvela::analysis::SpectrumInput> spectra;
  for (const std::string& file : SpectrumFiles()) {
    for (auto& s : tomvela::analysis::ReadSpectra(file, {})) spectra.push_back(std::move(s));
  }
  for (auto _ : state) {
    const auto result = tomvela::analysis::AnalyzeAdmittance(spectra, {.rs = {{}, true}});
    benchmark::DoNotOptimize(result.arrhenius);
  }
}
BENCHMARK(BM_AdmittanceAnalysisOnly)->Unit(benchmark::kMillisecond);

}  // namespace
