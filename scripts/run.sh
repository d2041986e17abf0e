#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Tomvela and starts it on this display.
# Only installing packages needs root; as another user, with a package
# missing, it prints the apt-get command for root and stops. Building and
# running need no root. With no display (a server), run it under a virtual
# one:
#   xvfb-run -s '-screen 0 1280x1024x24' bash scripts/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
# Checked first, so a machine without a display learns it before the build.
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  cat >&2 <<'EOT'
No display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
On a machine without one, run Tomvela on a virtual display:
  apt-get install -y xvfb        (as root, once)
  xvfb-run -s '-screen 0 1280x1024x24' bash scripts/run.sh
tomvela-cli, the command-line tool, needs no display (see the README).
EOT
  exit 1
fi
bash scripts/install-deps.sh
bash scripts/build-release.sh build/release
exec build/release/src/app/tomvela
