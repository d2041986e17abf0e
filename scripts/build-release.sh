#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Tomvela as a user gets it: a Release build of both
# programs, without the tests and the benchmarks. The one place this build's
# configure line is written: scripts/run.sh builds build/release with it, the
# test command the same in build/test with warnings as errors (and then adds
# the tests to that folder).
#   scripts/build-release.sh [BUILD_DIR [CMAKE_OPTION...]]
#   scripts/build-release.sh build/test -DTOMVELA_WERROR=ON
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
shift $(($# > 0 ? 1 : 0))
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTOMVELA_BUILD_TESTS=OFF -DTOMVELA_BUILD_BENCH=OFF "$@" >/dev/null
cmake --build "$build"
