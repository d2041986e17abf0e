#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times reading a data file's head (as Open does) on large and odd files and
# prints the result, wall time and peak resident memory of each:
#   a data file with a normal head and GIB gibibytes of lines after it,
#   GIB gibibytes of blanks before the head, a number of 100 million digits,
#   a FIFO without a writer, an endless pipe, /dev/zero.
# usage: bench/time_data_file_head.sh [path/to/tomvela_read_head] [GIB]
set -euo pipefail
reader=${1:-build/test/bench/tomvela_read_head}
gib=${2:-1}
work=$(mktemp -d /tmp/tomvela-head.XXXXXX)
trap 'rm -rf "$work"' EXIT

run() {  # label, then the command reading
  local label=$1; shift
  local result
  result=$(/usr/bin/time -f '%M' -o "$work/rss" "$@")
  printf '%-44s %s, peak RSS %s KB\n' "$label" "$result" "$(cat "$work/rss")"
}

# The files come from yes, which ends on the closed pipe: not a failure.
head_lines=$'0\r\n1E15\r\n10\r\n0.6\r\n1E-6\r\n'
{ printf '%s' "$head_lines"; { yes -- '-1.87905246917808E-14                1' || true; } | head -c "${gib}G"; } \
  >"$work/long.txt"
run "head, then $gib GiB of lines:" "$reader" "$work/long.txt"

{ { yes ' ' || true; } | head -c "${gib}G"; printf '%s' "$head_lines"; } >"$work/blanks.txt"
run "$gib GiB of blanks, then the head:" "$reader" "$work/blanks.txt"

{ printf '0\n5\n1'; head -c 100000000 /dev/zero | tr '\0' 0; printf 'E-100000000\n7\n'; } \
  >"$work/digits.txt"
run "a number of 100 million digits:" "$reader" "$work/digits.txt"

mkfifo "$work/fifo"
run "a FIFO without a writer:" timeout 10 "$reader" "$work/fifo"
# The reader is refused at once; yes ends on the closed pipe.
run "an endless pipe (yes ' ' |):" bash -c "yes ' ' | '$reader' /dev/stdin"
run "/dev/zero:" "$reader" /dev/zero
