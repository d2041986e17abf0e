#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each fuzzer for a few seconds on its corpus in fuzz/corpus/<target>.
# Any crash, failed invariant, sanitizer report or hang fails the script; the
# input that did it is kept as <build>/fuzz/<target>-crash-* (or -timeout-*,
# -oom-*) and replays with: <build>/fuzz/<target>_fuzzer <that file>.
#   scripts/fuzz-smoke.sh                     builds the standalone fuzz
#                                             project (fuzz/) in build/fuzz
#   scripts/fuzz-smoke.sh build/asan-clang    the fuzzers a build with
#                                             TOMVELA_BUILD_FUZZERS made
#   FUZZ_SECONDS=60 scripts/fuzz-smoke.sh     a longer run
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-5}
jobs=${JOBS:-2}
command -v clang++ >/dev/null || { echo "fuzz-smoke: clang++ is missing (apt-get install clang libclang-rt-14-dev)" >&2; exit 1; }

build=${1:-}
if [[ -z $build ]]; then
  build=build/fuzz
  echo "== build the fuzzers"
  # -O1 with line tables, as the sanitizer build: reports still name file and line.
  CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DTOMVELA_WERROR="${TOMVELA_WERROR:-OFF}" >/dev/null
  cmake --build "$build" -j"$jobs"
fi
programs=$build/fuzz

# New inputs go to a scratch folder, so the corpus in the tree stays as it is.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Each fuzzer is one process on one core: they run $jobs at a time, and
# their results are reported in the corpus order.
fuzz() {
  local target=$1 corpus=$2 status=0
  mkdir -p "$scratch/$target"
  "$programs/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$programs/$target-" \
    "$scratch/$target" "$corpus" >"$programs/$target.smoke.log" 2>&1 || status=$?
  echo "$status" >"$scratch/$target.status"
}
targets=()
for corpus in fuzz/corpus/*/; do
  target=$(basename "$corpus")
  targets+=("$target")
  fuzz "$target" "$corpus" &
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
done
wait

failed=()
for target in "${targets[@]}"; do
  log=$programs/$target.smoke.log
  if [[ $(cat "$scratch/$target.status") == 0 ]]; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "== $target: ok, $runs runs in ${seconds} s"
  else
    echo "== $target: FAILED (log: $log)"
    grep -m1 -A8 -E "check failed|ERROR:|runtime error|ALARM|out-of-memory" "$log" || tail -n 20 "$log"
    failed+=("$target")
  fi
done

if ((${#failed[@]})); then
  echo "fuzz-smoke: failed: ${failed[*]}" >&2
  exit 1
fi
