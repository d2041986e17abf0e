#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Tomvela as a user gets it: a Release build of both
# programs, without the tests and the benchmarks, from the "release" preset of
# CMakePresets.json, where the configure line is written once:
# scripts/run.sh builds build/release with it, the
# test command the same in build/test with warnings as errors (and then adds
# the tests to that folder).
#   scripts/build-release.sh [BUILD_DIR [CMAKE_OPTION...]]
#   scripts/build-release.sh build/test -DTOMVELA_WERROR=ON
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
shift $(($# > 0 ? 1 : 0))
# The "release" configure preset (CMakePresets.json): Ninja, Release, no tests,
# no benchmarks.
cmake --preset release -B "$build" "$@" >/dev/null
cmake --build "$build"
