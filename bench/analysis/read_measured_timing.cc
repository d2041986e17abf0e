// SPDX-License-Identifier: GPL-3.0-or-later
// Times reading a measured C-V file against a plain C loop over the same
// file: fgets each line and convert every field with strtod. Both read from
// the page cache (a first pass warms it); the best of several runs is shown.
//
// usage: tomvela_read_measured_timing [rows] [runs]
//   writes a two-column CSV of rows lines (1,000,000 by default, about 40 MB)
//   to a temporary file, prints the two times and their ratio, removes it.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/measured/measured.h"

namespace {

using Clock = std::chrono::steady_clock;

// "V,C" then rows like "-9.99999000000000e+00,1.23456789012345e-10".
void WriteCsv(const std::string& path, long rows) {
  FILE* out = std::fopen(path.c_str(), "w");
  if (!out) std::exit(1);
  std::fputs("V,C\n", out);
  for (long i = 0; i < rows; ++i) {
    const double voltage = -10.0 + 10.0 * static_cast<double>(i) / static_cast<double>(rows);
    const double capacitance = 1e-10 / std::max(0.1, 1.0 - voltage / 0.7);
    std::fprintf(out, "%.14e,%.14e\n", voltage, capacitance);
  }
  std::fclose(out);
}

// The reference: what a few lines of C cost to read and convert every field.
double PlainStrtodLoop(const std::string& path) {
  FILE* in = std::fopen(path.c_str(), "r");
  if (!in) std::exit(1);
  char line[4096];
  double sum = 0;
  while (std::fgets(line, sizeof line, in)) {
    char* at = line;
    for (;;) {
      char* end = nullptr;
      sum += std::strtod(at, &end);
      if (*end != ',') break;
      at = end + 1;
    }
  }
  std::fclose(in);
  return sum;
}

template <typename F>
double BestSeconds(int runs, F&& run) {
  double best = 1e9;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    run();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const long rows = argc > 1 ? std::atol(argv[1]) : 1000000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  char path[] = "/tmp/tomvela-measured-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return 1;
  close(fd);
  WriteCsv(path, rows);

  volatile double sink = PlainStrtodLoop(path);  // warms the page cache
  const double plain = BestSeconds(runs, [&] { sink = PlainStrtodLoop(path); });
  std::size_t points = 0;
  const double reader = BestSeconds(runs, [&] {
    points = tomvela::analysis::ReadMeasuredFile(path, {}).curves.front().voltage.size();
  });
  std::remove(path);

  std::printf("rows %ld (%zu points read)\n", rows, points);
  std::printf("plain strtod loop: %.3f s\n", plain);
  std::printf("ReadMeasuredFile:  %.3f s\n", reader);
  std::printf("ratio: %.2f\n", reader / plain);
  return 0;
}
