#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the documentation screenshots on a virtual display of its own:
#   docs/main-window.png    the main window after the check button's run
#   docs/settings-help.png  the help window with the settings window over it
#   docs/analysis.png       the analysis window on tests/data/measured/cigs-303K.txt
#                           beside the main window, the fit fed back and run
#   docs/workspace.png      the analysis window alone, in English, on the six
#                           temperatures of tests/data/measured/cigs-*K.txt
#   docs/admittance.png     its C-f page on tests/data/measured/cigs-cf-*.txt
# Usage: scripts/screenshots.sh [TOMVELA_BINARY]
# Without a binary it builds one as scripts/run.sh does. Needs Xvfb, xdotool,
# xdpyinfo (x11-utils) and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."

binary=${1:-build/release/src/app/tomvela}
if [[ ! -x $binary ]]; then
  bash scripts/build-release.sh build/release
fi
binary=$(realpath "$binary")

work=$(mktemp -d /tmp/tomvela-shots.XXXXXX)
xvfb_pid=
app_pid=
finish() {
  # Only what this script started, each waited for, so no server outlives it.
  local pid
  for pid in $app_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap finish EXIT

wait_for() {  # seconds command...
  local deadline=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || { echo "timed out: $*" >&2; exit 1; }
    sleep 0.1
  done
}

# Xvfb picks a free display number itself and writes it to the descriptor
# once it accepts connections. -noreset: by default the server resets when
# its last client disconnects (each probe below is one), and a program
# connecting during the reset fails with "could not connect to display".
exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -noreset -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec {display_fd}>&-
wait_for 10 grep -q . "$work/display"
display=:$(head -n1 "$work/display")
export DISPLAY=$display
wait_for 10 xdpyinfo

mkdir -m 700 "$work/runtime"
env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" "$binary" \
  >/dev/null 2>&1 &
app_pid=$!
wait_for 20 xdotool search --onlyvisible --name '^Tomvela Version'

# Without a window manager windows have no frame: the main window's client
# area starts at the designed (279, 186), under a menu bar about 22 high.
readonly left=279 top=186 menu_bar=22
click() { xdotool mousemove $((left + $1)) $((top + $2)) click 1; sleep 0.3; }

click 477 $((menu_bar + 36))  # check
sleep 0.5
xdotool mousemove 0 0
import -window root -crop 530x402+279+186 +repage docs/main-window.png

click 194 10                  # ヘルプ
xdotool key Down Return       # ヘルプ
wait_for 10 xdotool search --onlyvisible --name '^Help$'
click 76 10                   # 設定
xdotool key Down Return       # 変化電圧
wait_for 10 xdotool search --onlyvisible --name '^変化電圧$'
sleep 0.5
xdotool mousemove 0 0
# The help window at (509, 421), 490 x 302; the settings window over it.
import -window root -crop 500x312+504+416 +repage docs/settings-help.png

# A second start: the measured file given on the command line, its es typed
# there too; the area and the temperature come from the file.
kill "$app_pid" && wait "$app_pid" 2>/dev/null || true
env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" "$binary" \
  --analyze tests/data/measured/cigs-303K.txt --eps 10 >/dev/null 2>&1 &
app_pid=$!
wait_for 20 xdotool search --onlyvisible --name '^測定データの解析$'
sleep 1
analysis=$(xdotool search --onlyvisible --name '^測定データの解析$' | head -n1)
# The sweep must end below the fitted Vbi (0.47 V) for Start to draw it.
click 75 10                   # 設定
xdotool key Down Return       # 変化電圧
wait_for 10 xdotool search --onlyvisible --name '^変化電圧$'
sleep 0.3
xdotool mousemove 679 620 click 1 key ctrl+a type 0.4  # 測定終了電圧
click 487 427                 # Set, at (766, 613)
xdotool mousemove --window "$analysis" 336 39 click 1  # モデルに反映, below its menu
sleep 0.3
click 412 $((menu_bar + 16))  # Start: the ideal curve of the fitted junction
sleep 1
xdotool mousemove 0 0
# The main window at (279, 186), the analysis window beside it to the
# screen's right edge and bottom.
import -window root -crop 1641x894+279+186 +repage docs/analysis.png

# A third start: the six temperatures of the series in English, the mouse
# over the 1/C²-V chart; the window taken by its own geometry.
shoot_analysis() {  # output
  local window x y w h
  window=$(xdotool search --onlyvisible --name '^Measured Data Analysis$' | head -n1)
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}
kill "$app_pid" && wait "$app_pid" 2>/dev/null || true
series=()
for kelvin in 153 183 213 243 273 303; do series+=("tests/data/measured/cigs-${kelvin}K.txt"); done
env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
  "$binary" --lang en --analyze "${series[@]}" --eps 10 >/dev/null 2>&1 &
app_pid=$!
wait_for 20 xdotool search --onlyvisible --name '^Measured Data Analysis$'
sleep 1.5
xdotool mousemove 1500 620
sleep 0.5
shoot_analysis docs/workspace.png

# A fourth: the C-f files of the same cell, on the C-f page.
kill "$app_pid" && wait "$app_pid" 2>/dev/null || true
env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
  "$binary" --lang en --analyze tests/data/measured/cigs-cf-*.txt --eps 10 >/dev/null 2>&1 &
app_pid=$!
wait_for 20 xdotool search --onlyvisible --name '^Measured Data Analysis$'
sleep 2
xdotool mousemove 0 0
sleep 0.5
shoot_analysis docs/admittance.png
echo "wrote docs/main-window.png, docs/settings-help.png, docs/analysis.png, docs/workspace.png and docs/admittance.png"
