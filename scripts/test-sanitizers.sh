#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# in build/asan-clang and runs the whole test suite there, the widget tests
# offscreen. The other builds use g++, so every file also meets a second
# compiler here. A sanitizer report ends the test that made it, which then
# fails. The fuzzers are built here too, on the same core, for
# scripts/fuzz-smoke.sh build/asan-clang.
#   TOMVELA_BUILD_GUI=OFF scripts/test-sanitizers.sh    the core alone
#   TOMVELA_WERROR=ON scripts/test-sanitizers.sh        warnings as errors
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-2}
gui=${TOMVELA_BUILD_GUI:-ON}
werror=${TOMVELA_WERROR:-OFF}
command -v clang++ >/dev/null || { echo "test-sanitizers: clang++ is missing (apt-get install clang libclang-rt-14-dev)" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# LeakSanitizer stays on everywhere; scripts/lsan.supp names only what system
# libraries under Qt keep until exit (fontconfig, D-Bus).
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0

echo "== build with sanitizers (GUI $gui)"
# -O1 with line tables only: the stacks of a sanitizer report still name the
# file and line, and the build is about a third quicker than -O2 -g.
# The "asan" configure preset (CMakePresets.json) holds the rest of the line.
cmake --preset asan -DTOMVELA_BUILD_GUI="$gui" -DTOMVELA_WERROR="$werror" >/dev/null
cmake --build build/asan-clang -j"$jobs"

echo "== test with sanitizers"
# The log is where scripts/test.sh reads the figures from.
ctest --test-dir build/asan-clang -j"$jobs" --output-on-failure 2>&1 | tee build/asan-clang/ctest.log
