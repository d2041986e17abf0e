#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: where the analysis window comes up beside the main window, on
# two screens, with no window manager and under openbox (whose frames the
# placement must take into account). tomvela --analyze opens the analysis
# window at once; its frame must then settle where the design puts it, right
# of the main window's frame, covering none of it:
#   1280x1024: analysis {540, 186, 740, 838} (the main window moved to x 0)
#   1920x1080: analysis {819, 186, 1101, 894} (the main window where it was)
# Usage: window_placement.sh TOMVELA_BINARY MEASURED_FILE
# Exit status 77 (skipped) when Xvfb, xdotool or openbox is missing, except
# in CI (CI set), where the test command has installed them and a gap is a
# failure.
set -euo pipefail

binary=$(realpath "$1")
measured=$(realpath "$2")
for tool in Xvfb xdotool xdpyinfo xwininfo xprop openbox; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; [[ -n ${CI:-} ]] && exit 1; exit 77; }
done

work=$(mktemp -d /tmp/tomvela-place.XXXXXX)
xvfb_pid=
wm_pid=
app_pid=
stop_started() {
  # Only what this script started, each waited for, so no server outlives it.
  local pid
  for pid in $app_pid $wm_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  done
  app_pid= wm_pid= xvfb_pid=
}
finish() {
  local status=$?
  stop_started
  if [[ $status -eq 0 ]]; then rm -rf "$work"; else echo "left for a look: $work" >&2; fi
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

source "$(dirname "$0")/own_display.sh"

# "x y width height" of the window's frame: its client's place on the screen
# widened by the frame a window manager drew round it (none without one).
frame_of() {
  local id=$1 x y w h left=0 right=0 top=0 bottom=0 extents
  read -r x y w h < <(xwininfo -id "$id" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
         /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}')
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
  [[ -n $extents ]] && read -r left right top bottom <<<"$extents"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# Both frames as "main | analysis", once both windows are mapped.
frames() {
  local main analysis
  main=$(xdotool search --onlyvisible --name '^Tomvela Version' | head -n1)
  analysis=$(xdotool search --onlyvisible --name '^測定データの解析$' | head -n1)
  [[ -n $main && -n $analysis ]] || return 1
  echo "$(frame_of "$main") | $(frame_of "$analysis")"
}

# True when the analysis window's frame is "$1" and lies right of the main
# window's frame.
placed_at() {
  local mx my mw mh bar ax ay aw ah
  read -r mx my mw mh bar ax ay aw ah <<<"$2"
  [[ "$ax $ay $aw $ah" == "$1" ]] && ((mx + mw <= ax))
}

# True once the frames have been placed as $1 three readings in a row, 0.3 s
# apart: the window manager and the program may still move and size them
# for a moment.
settled_at() {
  local reading
  for _ in 1 2 3; do
    reading=$(frames) || return 1
    echo "$reading" >"$work/last-frames"
    placed_at "$1" "$reading" || return 1
    sleep 0.3
  done
}

# run SIZE WITH_WM EXPECTED
run() {
  local size=$1 wm=$2 expected=$3
  local what="$size, $wm"
  start_own_display "$work" "$size" || fail "$what: Xvfb did not start"
  if [[ $wm == openbox ]]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    # The window manager announces itself on the root window once it manages.
    wait_for 20 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
      fail "$what: openbox did not start"
  fi
  rm -rf "$work/config" "$work/runtime"
  mkdir -m 700 "$work/runtime" "$work/config"
  (cd "$work" && exec env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
    XDG_CONFIG_HOME="$work/config" "$binary" --analyze "$measured" >"$work/app.log" 2>&1) &
  app_pid=$!
  wait_for 30 frames || fail "$what: the two windows did not appear"
  wait_for 20 settled_at "$expected" ||
    fail "$what: frames (main | analysis) '$(cat "$work/last-frames")', expected analysis '$expected'"
  echo "ok: $what: $(cat "$work/last-frames")"
  stop_started
}

for wm in none openbox; do
  run 1280x1024 $wm "540 186 740 838"
  run 1920x1080 $wm "819 186 1101 894"
done
echo "PASS"
