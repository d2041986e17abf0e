#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The longest sweep a run may have, 10,000,000 points (start -10, end
# -0.0000005, step 0.000001, Vd 0.6), timed twice, then many small curves:
#   1. tomvela-cli writing both data files (about 1.1 GB): wall time, peak
#      resident memory, and that memory per point per characteristic; then
#      a 1,000,000-point run (step 0.00001) against its disk floor
#      (bench/disk_floor.cc: the same pow and the same bytes written and
#      synced the same way, without the formatting), both timed as whole
#      processes, and the ratio of the two;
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
# The programs print each figure on a line of its own, "figure: <what>,
# <points> points: <value> <unit>"; the script ends with a table of the
# figures the performance work aims at: each one's range over the runs and
# its goal.
# usage: bench/load.sh [--quick] [BUILD_DIR] [RUNS]
#   BUILD_DIR defaults to build/bench, configured here (RelWithDebInfo when
#   new; an existing folder keeps its build type) with the tests and the
#   benchmarks, which the timing programs need; the five programs are built
#   there first (JOBS jobs, 2 by default).
#   --quick, or TOMVELA_LOAD_QUICK=1: a smoke run to see that the script and
#   its programs work, in seconds once built: 100,000 points where the full
#   run has 10,000,000 or 1,000,000 (the main window's run still on its
#   worker thread), 50 small files, 500 sweeps, and one run unless RUNS says
#   otherwise. Its figures are not comparable with the goals.
set -euo pipefail
cd "$(dirname "$0")/.."
# Decimal points in the shell's own arithmetic and in EPOCHREALTIME.
LC_NUMERIC=C
quick=0
[[ ${TOMVELA_LOAD_QUICK:-} == 1 ]] && quick=1
if [[ ${1:-} == --quick ]]; then
  quick=1
  shift
fi
build=${1:-build/bench}
if ((quick)); then runs=${2:-1}; else runs=${2:-3}; fi

if [[ -f $build/CMakeCache.txt ]]; then
  cmake -S . -B "$build" -DTOMVELA_BUILD_TESTS=ON -DTOMVELA_BUILD_BENCH=ON >/dev/null
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOMVELA_BUILD_TESTS=ON -DTOMVELA_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" -j"${JOBS:-2}" --target tomvela-cli tomvela_gui_load tomvela_analysis_load \
  tomvela_many_files_load tomvela_disk_floor >/dev/null
cli=$build/src/cli/tomvela-cli
gui=$build/tests/load/tomvela_gui_load
analysis=$build/tests/load/tomvela_analysis_load
many_files=$build/tests/load/tomvela_many_files_load
floor=$build/bench/tomvela_disk_floor

if ((quick)); then
  readonly points=100000 synced_points=100000 analysis_points=100000 small_files=50 sweeps=500
  sweep=(--start -10 --end -0.00005 --step 0.0001)
  synced_sweep=("${sweep[@]}")
  # On the worker thread, as a long run is.
  gui_sweep=(--on-worker -10 -0.00005 0.0001 0.6)
  need_mb=300
else
  readonly points=10000000 synced_points=1000000 analysis_points=1000000 small_files=1000 \
    sweeps=20000
  sweep=(--start -10 --end -0.0000005 --step 0.000001)
  synced_sweep=(--start -10 --end -0.000005 --step 0.00001)
  gui_sweep=(-10 -0.0000005 0.000001 0.6)
  need_mb=2048
fi
junction=(--nd 1E15 --eps 10 --vd 0.6 --area 1E-6)
out=$(mktemp -d "${TMPDIR:-/tmp}/tomvela-load.XXXXXX")
trap 'rm -rf "$out"' EXIT
free_kb=$(df -Pk "$out" | awk 'NR == 2 { print $4 }')
((free_kb > need_mb * 1024)) || { echo "need $need_mb MB free in $out" >&2; exit 1; }

# The figures of the closing table: each name's values, one per run.
declare -A measured
# Adds the value of the program's line "figure: <label>: <value> <unit>" in
# log to the figure key.
gather() {
  local key=$1 label=$2 log=$3 value
  value=$(awk -v head="figure: $label: " 'index($0, head) == 1 { print $(NF - 1) }' "$log")
  [[ -n $value ]] || { echo "no line \"figure: $label\" in the output" >&2; exit 1; }
  measured[$key]+="$value "
}
# A figure's values over the runs as "least–most" (or the one value), with
# digits decimals, divided by scale.
span() {
  local digits=${2:-0} scale=${3:-1}
  # shellcheck disable=SC2086 # the values, one word each
  printf '%s\n' ${measured[$1]} | awk -v d="$digits" -v s="$scale" '
    NR == 1 || $1 < least { least = $1 }
    NR == 1 || $1 > most { most = $1 }
    END {
      if (least == most) printf "%.*f", d, least / s
      else printf "%.*f–%.*f", d, least / s, d, most / s
    }'
}
# 1000000 -> 1,000,000
grouped() { sed ':a; s/\B[0-9]\{3\}\>/,&/; ta' <<<"$1"; }
# 10000000 -> 10M, 100000 -> 100k
short_count() {
  if (($1 % 1000000 == 0)); then echo "$(($1 / 1000000))M"; elif (($1 % 1000 == 0)); then
    echo "$(($1 / 1000))k"; else echo "$1"; fi
}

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

echo "== tomvela-cli, $synced_points points, both files synced, against the disk floor"
for ((i = 1; i <= runs; i++)); do
  rm -f "$out/cv.txt" "$out/inv.txt" "$out"/floor-*.txt
  sync
  started=$EPOCHREALTIME
  "$cli" "${junction[@]}" "${synced_sweep[@]}" --cv "$out/cv.txt" --inv "$out/inv.txt"
  cli_s=$(echo "$EPOCHREALTIME - $started" | bc -l)
  lines=$(wc -l <"$out/cv.txt")
  ((lines == synced_points + 11)) || {
    echo "the C-V file has $lines lines, not $((synced_points + 11))" >&2
    exit 1
  }
  cv_bytes=$(stat -c %s "$out/cv.txt")
  inv_bytes=$(stat -c %s "$out/inv.txt")
  sync
  started=$EPOCHREALTIME
  "$floor" "$out" "$synced_points" "$cv_bytes" "$inv_bytes"
  floor_s=$(echo "$EPOCHREALTIME - $started" | bc -l)
  ratio=$(echo "$cli_s / $floor_s" | bc -l)
  printf 'run %d: tomvela-cli %.3f s, the floor %.3f s (files %d bytes)\n' "$i" "$cli_s" \
    "$floor_s" "$((cv_bytes + inv_bytes))"
  printf 'figure: tomvela-cli / the disk floor, %d points: %.2f x\n' "$synced_points" "$ratio" |
    tee -a "$out/synced.log"
done
gather synced "tomvela-cli / the disk floor, $synced_points points" "$out/synced.log"
rm -f "$out/cv.txt" "$out/inv.txt" "$out"/floor-*.txt

echo "== the main window offscreen, $points points"
for ((i = 1; i <= runs; i++)); do
  echo "-- run $i"
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$out /usr/bin/time -f 'process: %e s wall, peak RSS %M KB' \
    "$gui" "${gui_sweep[@]}" 2>&1 | grep -v -e propagateSizeHints -e QStandardPaths |
    tee "$out/gui.log"
  gather block "longest event-loop block, replacing a run, $points points" "$out/gui.log"
  gather kept "bytes per point per characteristic kept, replacing a run, $points points" \
    "$out/gui.log"
  gather peak "bytes per point per characteristic at the peak, replacing a run, $points points" \
    "$out/gui.log"
done

echo "== the analysis window offscreen, 10,000 and $(grouped "$analysis_points") measured points"
for ((i = 1; i <= runs; i++)); do
  echo "-- run $i"
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$out /usr/bin/time -f 'process: %e s wall, peak RSS %M KB' \
    "$analysis" "$out" "$analysis_points" 2>&1 | grep -v -e propagateSizeHints -e QStandardPaths |
    tee "$out/analysis.log"
  gather open "opened until drawn, $analysis_points points" "$out/analysis.log"
  gather drag "drag refit until drawn (median), $analysis_points points" "$out/analysis.log"
  gather es "a new es until drawn, $analysis_points points" "$out/analysis.log"
  gather rss "peak RSS, $analysis_points points" "$out/analysis.log"
done

echo "== the analysis window offscreen, $(grouped "$small_files") small measured files opened at once"
for ((i = 1; i <= runs; i++)); do
  echo "-- run $i"
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$out /usr/bin/time -f 'process: %e s wall, peak RSS %M KB' \
    "$many_files" "$small_files" 2>&1 | grep -v -e propagateSizeHints -e QStandardPaths -e 'raise()'
done

echo "== tomvela-cli --analyze, $(grouped "$sweeps") sweeps in one file"
bench/time_cli_plot.sh "$cli" "$sweeps"

a=$(short_count "$analysis_points")
echo "== the figures, $runs run(s) each$( ((quick)) && echo '; a quick run, not comparable with the goals')"
echo "| figure | measured | goal |"
echo "|---|---|---|"
echo "| analysis window, $a-point file: opened until drawn | $(span open) ms | ≤ 300 ms |"
echo "| analysis window, $a points: drag refit until drawn (median) | $(span drag 1) ms | ≤ 16 ms (one frame) |"
echo "| analysis window, $a points: a new εs until drawn | $(span es) ms | ≤ 50 ms |"
echo "| analysis window, $a points: peak memory | $(span rss 0 1024) MB | ≤ 100 MB |"
echo "| main window, $(short_count "$points")-point run replacing a run: longest event-loop block | $(span block 1) ms | ≤ 50 ms |"
echo "| main window: bytes per point per characteristic, kept / at the peak | $(span kept) / $(span peak) | ≤ 16 / ≤ 32 |"
echo "| \`tomvela-cli\`, $(short_count "$synced_points")-point run with both files synced, ÷ the disk floor (same run) | $(span synced 2) | ≤ 1.5 |"
