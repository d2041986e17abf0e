#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The longest sweep a run may have, 10,000,000 points (start -10, end
# -0.0000005, step 0.000001, Vd 0.6), timed twice, then many small curves:
#   1. tomvela-cli writing both data files (about 1.1 GB): wall time, peak
#      resident memory, and that memory per point per characteristic;
#   2. the real main window offscreen (tests/load/gui_load_timing.cc), the run
#      on its worker thread: the Start handler, the longest time the event loop
#      was blocked, the run's time, the longest replot, and memory per point
#      per characteristic, into empty charts and replacing a run on show
#      (tomvela_gui_load --at-once computes on the GUI thread instead);
#   3. the analysis window offscreen (tests/load/analysis_load_timing.cc) on a
#      measured file of 10,000 and one of 1,000,000 points: opening it through
#      the menu, drag refits across the 1/C²-V chart and a new εs, each with
#      its time until drawn and the longest event-loop gap;
#   4. the analysis window offscreen (tests/load/many_files_timing.cc) opening
#      1,000 small measured files at once: the time until all are listed and
#      drawn, and the longest event-loop gap;
#   5. tomvela-cli --analyze on one file of 20,000 sweeps, the text report
#      alone and with --plot (bench/time_cli_plot.sh).
# usage: bench/load.sh [BUILD_DIR] [RUNS]
#   BUILD_DIR defaults to build/bench (configured here with the tests and the
#   benchmarks, which the timing programs need); the four programs are built
#   there first.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
runs=${2:-3}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOMVELA_BUILD_TESTS=ON -DTOMVELA_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"${JOBS:-2}" --target tomvela-cli tomvela_gui_load tomvela_analysis_load \
  tomvela_many_files_load >/dev/null
cli=$build/src/cli/tomvela-cli
gui=$build/tests/load/tomvela_gui_load
analysis=$build/tests/load/tomvela_analysis_load
many_files=$build/tests/load/tomvela_many_files_load

readonly points=10000000
sweep=(--start -10 --end -0.0000005 --step 0.000001)
junction=(--nd 1E15 --eps 10 --vd 0.6 --area 1E-6)
out=$(mktemp -d "${TMPDIR:-/tmp}/tomvela-load.XXXXXX")
trap 'rm -rf "$out"' EXIT
free_kb=$(df -Pk "$out" | awk 'NR == 2 { print $4 }')
((free_kb > 2 * 1024 * 1024)) || { echo "need 2 GB free in $out" >&2; exit 1; }

echo "== tomvela-cli, $points points, both data files"
# The memory of the program itself, from the default 106-point sweep.
/usr/bin/time -f '%M' -o "$out/rss" "$cli" "${junction[@]}" --cv "$out/cv.txt" --inv "$out/inv.txt"
base_kb=$(cat "$out/rss")
best=
for ((i = 1; i <= runs; i++)); do
  rm -f "$out/cv.txt" "$out/inv.txt"
  sync
  /usr/bin/time -f '%e %M' -o "$out/time" "$cli" "${junction[@]}" "${sweep[@]}" \
    --cv "$out/cv.txt" --inv "$out/inv.txt"
  read -r wall rss_kb <"$out/time"
  printf 'run %d: %s s wall, peak RSS %d KB\n' "$i" "$wall" "$rss_kb"
  if [[ -z $best ]] || (($(echo "$wall < $best" | bc -l))); then best=$wall; fi
done
lines=$(wc -l <"$out/cv.txt")
((lines == points + 11)) || { echo "the C-V file has $lines lines, not $((points + 11))" >&2; exit 1; }
bytes=$(($(stat -c %s "$out/cv.txt") + $(stat -c %s "$out/inv.txt")))
printf 'best %s s; files %d bytes (%.1f bytes a line); peak RSS %d KB (%d KB for a 106-point run)\n' \
  "$best" "$bytes" "$(echo "$bytes / (2 * $points)" | bc -l)" "$rss_kb" "$base_kb"
printf 'peak RSS per point per characteristic: %.1f bytes (%.1f above the small run)\n' \
  "$(echo "$rss_kb * 1024 / (2 * $points)" | bc -l)" \
  "$(echo "($rss_kb - $base_kb) * 1024 / (2 * $points)" | bc -l)"
rm -f "$out/cv.txt" "$out/inv.txt"

echo "== the main window offscreen, $points points"
for ((i = 1; i <= runs; i++)); do
  echo "-- run $i"
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$out /usr/bin/time -f 'process: %e s wall, peak RSS %M KB' \
    "$gui" -10 -0.0000005 0.000001 0.6 2>&1 | grep -v -e propagateSizeHints -e QStandardPaths
done

echo "== the analysis window offscreen, 10,000 and 1,000,000 measured points"
for ((i = 1; i <= runs; i++)); do
  echo "-- run $i"
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$out /usr/bin/time -f 'process: %e s wall, peak RSS %M KB' \
    "$analysis" "$out" 2>&1 | grep -v -e propagateSizeHints -e QStandardPaths
done

echo "== the analysis window offscreen, 1,000 small measured files opened at once"
for ((i = 1; i <= runs; i++)); do
  echo "-- run $i"
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$out /usr/bin/time -f 'process: %e s wall, peak RSS %M KB' \
    "$many_files" 1000 2>&1 | grep -v -e propagateSizeHints -e QStandardPaths -e 'raise()'
done

echo "== tomvela-cli --analyze, 20,000 sweeps in one file"
bench/time_cli_plot.sh "$cli" 20000
