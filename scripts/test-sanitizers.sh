#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# build/asan and runs the whole test suite there, the widget tests offscreen.
# A sanitizer report ends the test that made it, which then fails.
#   TOMVELA_BUILD_GUI=OFF scripts/test-sanitizers.sh    the core alone
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-2}
gui=${TOMVELA_BUILD_GUI:-ON}

export QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# LeakSanitizer stays on everywhere; scripts/lsan.supp names only what system
# libraries under Qt keep until exit (fontconfig, D-Bus).
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0

echo "== build with sanitizers (GUI $gui)"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOMVELA_SANITIZE=ON -DTOMVELA_BUILD_BENCH=OFF -DTOMVELA_BUILD_GUI="$gui" >/dev/null
cmake --build build/asan -j"$jobs"

echo "== test with sanitizers"
# The log is where scripts/test.sh reads the figures from.
ctest --test-dir build/asan -j"$jobs" --output-on-failure 2>&1 | tee build/asan/ctest.log
