#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a user builds it starts and ends cleanly: on its own Xvfb
# display it shows its main window, then File > 終了 ends it with status 0.
# Usage: start_and_quit.sh TOMVELA_BINARY
# Prints PASS or FAIL: <why>; exits non-zero on failure.
set -euo pipefail

binary=$(realpath "$1")
for tool in Xvfb xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool not installed"; exit 1; }
done

work=$(mktemp -d /tmp/tomvela-start.XXXXXX)
xvfb_pid=
app_pid=
finish() {
  local status=$?
  # Only what this script started, each waited for, so no server outlives it.
  local pid
  for pid in $app_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  done
  if [[ $status -eq 0 ]]; then rm -rf "$work"; else echo "left for a look: $work" >&2; fi
}
trap finish EXIT

fail() {
  echo "FAIL: $*"
  [[ -f $work/app.log ]] && sed 's/^/   /' "$work/app.log"
  exit 1
}

source "$(dirname "$0")/own_display.sh"
start_own_display "$work" || fail "Xvfb did not start"

# A configuration folder of its own, so the run leaves nothing in the user's.
mkdir -m 700 "$work/runtime" "$work/config"
(cd "$work" && exec env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
  XDG_CONFIG_HOME="$work/config" "$binary" >"$work/app.log" 2>&1) &
app_pid=$!
wait_for 30 xdotool search --onlyvisible --name '^Tomvela Version' || fail "main window did not appear"
sleep 0.5

# No window manager: the main window's client area starts at the designed
# (279, 186); ファイル is the menu bar's first item, 終了 its last entry.
xdotool mousemove $((279 + 24)) $((186 + 10)) click 1
sleep 0.3
xdotool key Up Return
wait_for 10 bash -c "! kill -0 $app_pid" || fail "File > 終了 did not end the program"
status=0
wait "$app_pid" || status=$?
app_pid=
((status == 0)) || fail "exit status $status"
echo "PASS"
