#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: the real program on its own Xvfb display, driven with real key
# presses and clicks through xdotool (no window manager).
#   1. types the four parameters, F5;
#   2. File > 名前を付けて保存 > C-V特性の保存, types a path into the file
#      dialog, and compares the file with the golden C-V log;
#   3. Clear, File > 開く with the saved file, saves the C-V log again and
#      compares it too (the fields came back from the file);
#   4. 解析 > 測定データを開く… with a measured file, copies the analysis
#      window's summary (Ctrl+C, read back with xclip) and compares its
#      numbers with tomvela-cli's analysis of the same file;
#   5. checks a screenshot is not blank, and ends with File > 終了 (status 0).
# Usage: save_and_open.sh TOMVELA_BINARY GOLDEN_CV_FILE MEASURED_FILE TOMVELA_CLI
#                         [SCREENSHOT_COPY]
# Exit status 77 (skipped) when Xvfb or xdotool is missing, except in CI
# (CI set), where the test command has installed them and a gap is a failure.
set -euo pipefail

binary=$(realpath "$1")
golden=$(realpath "$2")
measured=$(realpath "$3")
cli=$(realpath "$4")
for tool in Xvfb xdotool xdpyinfo import identify xclip; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; [[ -n ${CI:-} ]] && exit 1; exit 77; }
done

work=$(mktemp -d /tmp/tomvela-e2e.XXXXXX)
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
  echo "FAIL: $*" >&2
  import -window root "$work/failure.png" 2>/dev/null || true
  exit 1
}

source "$(dirname "$0")/own_display.sh"
start_own_display "$work" || fail "Xvfb did not start"

mkdir -m 700 "$work/runtime" "$work/out"
(cd "$work" && exec env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
  "$binary" >"$work/app.log" 2>&1) &
app_pid=$!

window_named() { xdotool search --onlyvisible --name "$1"; }
wait_for 20 window_named '^Tomvela Version' || fail "main window did not appear"

# The main window has no frame without a window manager: its client area
# starts at the designed (279, 186), the menu bar on top.
# The analysis window, at its first showing, moves it to the screen's left
# edge where the screen is too narrow for both side by side.
left=279
readonly top=186 menu_bar=22
click_client() {  # x y in the main window's client area, below the menu bar
  xdotool mousemove $((left + $1)) $((top + menu_bar + $2)) click 1
}
open_file_menu() {
  xdotool mousemove $((left + 24)) $((top + 10)) click 1
  sleep 0.3
}
# Types a path into the file dialog titled $1 and confirms it.
answer_dialog() {
  wait_for 10 window_named "^$1\$" || fail "dialog '$1' did not appear"
  sleep 0.3
  xdotool key ctrl+a
  xdotool type --delay 10 "$2"
  sleep 0.3
  xdotool key Return
  wait_for 10 bash -c "! xdotool search --onlyvisible --name '^$1\$'" ||
    fail "dialog '$1' did not close"
}
save_cv_log_as() {
  open_file_menu
  # From the bottom: 終了, 名前を付けて画像を保存, 名前を付けて保存.
  xdotool key Up Up Up Right
  sleep 0.2
  xdotool key Return  # C-V特性の保存, the first item
  answer_dialog '名前を付けて保存' "$1"  # Qt's dialogs speak the interface's Japanese
  wait_for 10 test -s "$1" || fail "$1 was not written"
}

# 1. Parameters, in the designed tab order: Nd, es, Vd, then Start, the two
#    boxes and check before the electrode area.
click_client 212 10
xdotool type --delay 20 1E15
xdotool key Tab && xdotool type --delay 20 10
xdotool key Tab && xdotool type --delay 20 0.6
xdotool key Tab Tab Tab Tab Tab && xdotool type --delay 20 1E-6
xdotool key F5
sleep 0.5

# 2. Save the C-V log through the menu and the dialog.
save_cv_log_as "$work/out/cv.txt"
cmp "$work/out/cv.txt" "$golden" || fail "saved C-V log differs from $golden"

# 3. Clear, open the file back, save again.
click_client 413 52  # Clear
xdotool key F5       # empty fields: a message box, which Escape closes
wait_for 10 window_named '^Tomvela$' || fail "no message box after Clear and F5"
xdotool key Escape
open_file_menu
xdotool key Down Return  # 開く
answer_dialog '開く' "$work/out/cv.txt"
sleep 0.5
save_cv_log_as "$work/out/cv-again.txt"
cmp "$work/out/cv-again.txt" "$golden" || fail "C-V log after opening differs"

# 4. The measured file through 解析 > 測定データを開く…; the main window's es
#    field holds 10 (from the file opened above), the area and temperature
#    come from the measured file, the range is automatic.
xdotool mousemove $((left + 151)) $((top + 10)) click 1  # 解析
sleep 0.3
xdotool key Down Return  # 測定データを開く…
answer_dialog '開く' "$measured"
wait_for 20 window_named '^測定データの解析$' || fail "the analysis window did not appear"
analysis=$(window_named '^測定データの解析$' | head -n1)
main=$(window_named '^Tomvela Version' | head -n1)
# The server moves the main window in its own time: read its place until
# three readings, 0.2 s apart, agree.
main_x() { xdotool getwindowgeometry --shell "$main" | sed -n 's/^X=//p'; }
main_settled() {
  local a b c
  a=$(main_x); sleep 0.2; b=$(main_x); sleep 0.2; c=$(main_x)
  [[ -n $a && $a == "$b" && $b == "$c" ]]
}
wait_for 20 main_settled || fail "the main window did not settle"
left=$(main_x)
copy_summary() {
  xdotool windowfocus --sync "$analysis" key ctrl+c
  sleep 0.2
  xclip -o -selection clipboard >"$work/summary.tsv" 2>/dev/null
  (($(wc -l <"$work/summary.tsv") == 2))
}
wait_for 20 copy_summary || fail "no summary row on the clipboard: $(cat "$work/summary.tsv")"
# The window's Copy has tomvela-cli --summary's columns and cells, by tabs:
# every cell after the file's name must agree.
"$cli" --analyze "$measured" --eps 10 --summary "$work/cli.csv" >/dev/null ||
  fail "tomvela-cli --analyze failed"
shown=$(tail -n1 "$work/summary.tsv" | cut -f2- | tr '\t' ',')
expected=$(tail -n1 "$work/cli.csv" | cut -d, -f2-)
[[ $shown == "$expected" ]] || fail "analysis window shows '$shown', tomvela-cli '$expected'"
[[ $(head -n1 "$work/summary.tsv" | tr '\t' ',') == "$(head -n1 "$work/cli.csv")" ]] ||
  fail "summary headers differ"

# 5. A screenshot with the charts drawn, then File > 終了.
import -window root "$work/screen.png"
colours=$(identify -format %k "$work/screen.png")
((colours > 64)) || fail "screenshot looks blank ($colours colours)"
[[ -n ${5:-} ]] && cp "$work/screen.png" "$5"
open_file_menu
xdotool key Up Return
status=0
wait_for 10 bash -c "! kill -0 $app_pid" || fail "Exit did not end the program"
wait "$app_pid" || status=$?
app_pid=
[[ $status -eq 0 ]] || fail "exit status $status"
echo "PASS ($colours colours on screen; analysis: $shown)"
