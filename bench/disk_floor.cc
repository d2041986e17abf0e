// SPDX-License-Identifier: GPL-3.0-or-later
// The floor under a tomvela-cli run that writes both data files: the same
// model evaluations (the pow of every point of both characteristics, the
// parameters of bench/load.sh's run) and the same number of bytes written
// the same way (WriteFileAtomically: staged in the target's folder in 1 MiB
// pieces, flushed with fsync, named, the folder flushed; the two files side
// by side, as the run writes them), with no formatting and no logs kept.
// The run's time divided by this program's is what the rest costs.
//   tomvela_disk_floor DIR POINTS CV_BYTES INV_BYTES
//     -> "floor: 1000000 points evaluated in 61.2 ms, 2 files of 105000000
//         bytes written and synced in 402.5 ms, 463.9 ms in all"
// The files are DIR/floor-cv.txt and DIR/floor-inv.txt, new files as the
// run's are (any old ones are removed first); the caller removes them.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <string>
#include <string_view>

#include "core/files/files.h"
#include "core/model/model.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Every value of both characteristics over a sweep of points from -10 V,
// summed so that none of the work can be left out.
double EvaluateBoth(std::size_t points) {
  const tomvela::JunctionModel model({1e15, 10, 0.6, 1e-6});
  const double step = 10 / static_cast<double>(points);
  double sum = 0;
  for (tomvela::Characteristic c :
       {tomvela::Characteristic::Cv, tomvela::Characteristic::InvCapSquared}) {
    for (std::size_t i = 0; i < points; ++i) {
      sum += model.Value(c, -10 + static_cast<double>(i) * step);
    }
  }
  return sum;
}

// bytes of text lines (a log's point lines have this length) into path.
void WriteBytes(const std::string& path, std::size_t bytes) {
  static const std::string chunk = [] {
    const std::string_view line = "-9.99999000000000E+00, 1.23456789012345E-10\r\n";
    std::string filled;
    while (filled.size() + line.size() <= (std::size_t{1} << 20)) filled += line;
    return filled;
  }();
  unlink(path.c_str());
  tomvela::WriteFileAtomically(path, [&](const tomvela::ByteSink& sink) {
    for (std::size_t left = bytes; left > 0;) {
      const std::size_t piece = left < chunk.size() ? left : chunk.size();
      sink(std::string_view(chunk.data(), piece));
      left -= piece;
    }
  });
}

std::size_t Count(const char* text) {
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (*text == '\0' || *end != '\0') {
    std::fprintf(stderr, "tomvela_disk_floor: not a count: %s\n", text);
    std::exit(2);
  }
  return static_cast<std::size_t>(value);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: tomvela_disk_floor DIR POINTS CV_BYTES INV_BYTES\n");
    return 2;
  }
  const std::string dir = argv[1];
  const std::size_t points = Count(argv[2]);
  const std::size_t cv_bytes = Count(argv[3]);
  const std::size_t inv_bytes = Count(argv[4]);
  if (points == 0) {
    std::fprintf(stderr, "tomvela_disk_floor: no points\n");
    return 2;
  }
  try {
    const Clock::time_point start = Clock::now();
    const double sum = EvaluateBoth(points);
    const double evaluated_ms = MsSince(start);
    const Clock::time_point writing = Clock::now();
    std::future<void> inv_done =
        std::async(std::launch::async, [&] { WriteBytes(dir + "/floor-inv.txt", inv_bytes); });
    std::exception_ptr cv_error;
    try {
      WriteBytes(dir + "/floor-cv.txt", cv_bytes);
    } catch (...) {
      cv_error = std::current_exception();
    }
    inv_done.wait();
    if (cv_error) std::rethrow_exception(cv_error);
    inv_done.get();
    const double written_ms = MsSince(writing);
    std::printf(
        "floor: %zu points evaluated in %.1f ms, 2 files of %zu bytes written and synced in "
        "%.1f ms, %.1f ms in all (sum %.3g)\n",
        points, evaluated_ms, cv_bytes + inv_bytes, written_ms, MsSince(start), sum);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tomvela_disk_floor: %s\n", e.what());
    return 1;
  }
  return 0;
}
