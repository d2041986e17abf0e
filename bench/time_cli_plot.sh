#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times tomvela-cli --analyze on one file of many sweeps (blank lines between
# them, 12 points each, of a uniformly doped Si junction whose Nd varies a
# little from sweep to sweep): the text report alone, then the report with
# the batch figure (--plot, PNG), each with its wall time, its CPU time
# (user and system: on a shared machine the wall time also holds the time
# spent waiting for a core) and its peak resident memory.
# usage: bench/time_cli_plot.sh [path/to/tomvela-cli] [SWEEPS...]
#   SWEEPS defaults to 1000 2000 20000.
set -euo pipefail
cli=${1:-build/release/src/cli/tomvela-cli}
shift || true
counts=("$@")
((${#counts[@]})) || counts=(1000 2000 20000)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# C = A sqrt(q e0 es N / (2 (Vbi - V))), A = 1 mm², es 11.7, Vbi 0.7 V,
# V from -2 V to 0.2 V; the area and es come from the options.
write_sweeps() {
  awk -v sweeps="$1" 'BEGIN {
    q = 1.602176634e-19; e0 = 8.8541878128e-12
    for (s = 0; s < sweeps; ++s) {
      if (s > 0) print ""
      print "V,C"
      n = 1e22 * (1 + (s % 97) / 100)
      for (i = 0; i < 12; ++i) {
        v = -2 + i * 0.2
        printf "%.3f,%.10e\n", v, 1e-6 * sqrt(q * e0 * 11.7 * n / (2 * (0.7 - v)))
      }
    }
  }' >"$2"
}

timed() {
  local label=$1
  shift
  /usr/bin/time -f '%e %U %S %M' -o "$out/time" "$cli" "$@" >"$out/report.txt"
  read -r wall user system rss_kb <"$out/time"
  printf '  %-18s %7s s wall, %7.2f s CPU, peak RSS %d KB\n' "$label" "$wall" \
    "$(echo "$user + $system" | bc -l)" "$rss_kb"
}

for sweeps in "${counts[@]}"; do
  file=$out/sweeps-$sweeps.csv
  write_sweeps "$sweeps" "$file"
  echo "== $sweeps sweeps in one file"
  args=(--analyze "$file" --eps 11.7 --area 1)
  timed "text report" "${args[@]}"
  timed "report and --plot" "${args[@]}" --plot "$out/figure.png"
  [[ -s $out/figure.png ]] || { echo "no figure written" >&2; exit 1; }
  rm -f "$out/figure.png"
done
