#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times tomvela-cli on a 1,000,001-point sweep (start -1000, end 0, step 0.001)
# writing both data files, and prints wall time and peak resident memory.
# usage: bench/time_cli.sh [path/to/tomvela-cli] [runs]
set -euo pipefail
cli=${1:-build/release/src/cli/tomvela-cli}
runs=${2:-5}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
best=999
for ((i = 0; i < runs; i++)); do
  start=$(date +%s.%N)
  /usr/bin/time -f '%M' -o "$out/rss" "$cli" --nd 1E15 --eps 10 --vd 0.6 --area 1E-6 \
    --start -1000 --end 0 --step 0.001 --cv "$out/cv.txt" --inv "$out/inv.txt"
  end=$(date +%s.%N)
  t=$(echo "$end - $start" | bc -l)
  best=$(echo "if ($t < $best) $t else $best" | bc -l)
  printf 'run %d: %.3f s, peak RSS %d KB\n' "$i" "$t" "$(cat "$out/rss")"
done
bytes=$(( $(stat -c %s "$out/cv.txt") + $(stat -c %s "$out/inv.txt") ))
rss_kb=$(cat "$out/rss")
printf 'best: %.3f s; files: %d bytes; peak RSS %d KB = %.1f bytes per point per characteristic\n' \
  "$best" "$bytes" "$rss_kb" "$(echo "$rss_kb * 1024 / 2000002" | bc -l)"
