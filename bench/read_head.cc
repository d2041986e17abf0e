// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the head of one data file as Open does and prints what it found and
// how long the reading took; bench/time_data_file_head.sh runs it on large
// and odd files.
//   tomvela_read_head FILE -> "1e+15 10 0.6 1e-06 in 0.000012 s"
//                             "refused in 0.000004 s"
#include <chrono>
#include <cstdio>

#include "core/files/files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tomvela_read_head FILE\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const auto head = tomvela::ReadDataFileHead(argv[1]);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (!head) {
    std::printf("refused");
  } else if (!head->parameters) {
    std::printf("no parameters");
  } else {
    const auto& p = *head->parameters;
    std::printf("%.17g %.17g %.17g %.17g", p[0], p[1], p[2], p[3]);
  }
  std::printf(" in %.6f s\n", took.count());
  return 0;
}
