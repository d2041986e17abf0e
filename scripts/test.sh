#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit
# and widget tests (offscreen), the end-to-end test of the real program under
# its own Xvfb, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY

echo "== build and test"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test -j"$jobs"
ctest --test-dir build/test -j"$jobs" --output-on-failure

echo "== sanitizers"
bash scripts/test-sanitizers.sh

echo "== fuzz smoke"
bash scripts/fuzz-smoke.sh
