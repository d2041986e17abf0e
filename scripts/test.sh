#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit
# and widget tests (offscreen), the end-to-end test of the real program under
# its own Xvfb, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of each fuzzer.
#
# Ends on one line for the whole run, "N passed, N failed" (the tests of both
# ctest runs and each fuzzer as one test), and exits non-zero when anything
# failed. A failing test or fuzzer is counted and the run goes on; a failed
# build ends the run at once, non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY

passed=0
failed=0
skipped=0

# Adds the figures of the ctest run logged in $1 to the totals. ctest counts
# a skipped test as passed; here it is neither. A log without ctest's closing
# figures (ctest itself failed) counts as one failure.
count_ctest() {
  local summary failures tests skips
  summary=$(sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests failed out of \([0-9]*\)$/\1 \2/p' "$1" | tail -n1)
  if [[ -z $summary ]]; then
    echo "test: no ctest figures in $1" >&2
    failed=$((failed + 1))
    return
  fi
  read -r failures tests <<<"$summary"
  skips=$(grep -cE '^[[:space:]]+[0-9]+ - .* \(Skipped\)$' "$1" || true)
  passed=$((passed + tests - failures - skips))
  failed=$((failed + failures))
  skipped=$((skipped + skips))
}

build_failed() {
  echo "test: $1 failed" >&2
  exit 1
}

echo "== build and test"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test -j"$jobs" || build_failed "the test build"
ctest --test-dir build/test -j"$jobs" --output-on-failure 2>&1 | tee build/test/ctest.log || true
count_ctest build/test/ctest.log

echo "== sanitizers"
# The script builds, then runs ctest into this log: no log, no build.
rm -f build/asan/ctest.log
bash scripts/test-sanitizers.sh || [[ -s build/asan/ctest.log ]] || build_failed "the sanitizer build"
count_ctest build/asan/ctest.log

echo "== fuzz smoke"
# One "== <target>: ok" or "== <target>: FAILED" line for each fuzzer.
fuzz_log=$(mktemp)
trap 'rm -f "$fuzz_log"' EXIT
fuzz_status=0
bash scripts/fuzz-smoke.sh 2>&1 | tee "$fuzz_log" || fuzz_status=$?
fuzz_ok=$(grep -c '^== [a-z_]*: ok' "$fuzz_log" || true)
fuzz_failed=$(grep -c '^== [a-z_]*: FAILED' "$fuzz_log" || true)
((fuzz_status == 0 || fuzz_failed > 0)) || build_failed "the fuzzer build"
passed=$((passed + fuzz_ok))
failed=$((failed + fuzz_failed))

((skipped == 0)) || echo "($skipped skipped)"
echo "$passed passed, $failed failed"
((failed == 0)) || exit 1
