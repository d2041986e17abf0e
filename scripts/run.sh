#!/usr/bin/env bash
# Installs what is missing, builds Tomvela and starts it on this display.
# With no display (a server), run it under a virtual one:
#   xvfb-run -s '-screen 0 1280x1024x24' bash scripts/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTOMVELA_BUILD_TESTS=OFF -DTOMVELA_BUILD_BENCH=OFF >/dev/null
cmake --build build/release
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display: run under xvfb-run (see the README), or use build/release/src/cli/tomvela-cli." >&2
  exit 1
fi
exec build/release/src/app/Tomvela
