#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test: the unit
# and widget tests (offscreen), the end-to-end test of the real program under
# its own Xvfb, the checks of the installed files and the Debian package,
# then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of each fuzzer.
# With --quick, only the first build and its tests.
#
# Ends on one line for the whole run, "N passed, N failed" (the tests of both
# ctest runs, each package check and each fuzzer as one test), and exits
# non-zero when anything failed. A failing test or check is counted and the
# run goes on; a failed build ends the run at once, non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *) echo "usage: scripts/test.sh [--quick]" >&2; exit 2 ;;
esac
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

# Adds the "== <name>: ok" and "== <name>: FAILED" lines logged in $1 to the
# totals.
count_checks() {
  passed=$((passed + $(grep -c '^== [a-z_-]*: ok' "$1" || true)))
  failed=$((failed + $(grep -c '^== [a-z_-]*: FAILED' "$1" || true)))
}

finish() {
  ((skipped == 0)) || echo "($skipped skipped)"
  echo "$passed passed, $failed failed"
  ((failed == 0))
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
if $quick; then
  finish
  exit
fi

echo "== package"
# One "== <check>: ok" or "== <check>: FAILED" line for each check; the
# script failing without such a line counts as one failure more.
package_log=$(mktemp)
trap 'rm -f "$package_log"' EXIT
package_status=0
bash scripts/test-package.sh build/test 2>&1 | tee "$package_log" || package_status=$?
count_checks "$package_log"
if ((package_status != 0)) && ! grep -q '^== [a-z_-]*: FAILED' "$package_log"; then
  failed=$((failed + 1))
fi

echo "== sanitizers"
# The script builds, then runs ctest into this log: no log, no build.
rm -f build/asan/ctest.log
bash scripts/test-sanitizers.sh || [[ -s build/asan/ctest.log ]] || build_failed "the sanitizer build"
count_ctest build/asan/ctest.log

echo "== fuzz smoke"
# One "== <target>: ok" or "== <target>: FAILED" line for each fuzzer.
fuzz_log=$(mktemp)
trap 'rm -f "$package_log" "$fuzz_log"' EXIT
fuzz_status=0
bash scripts/fuzz-smoke.sh 2>&1 | tee "$fuzz_log" || fuzz_status=$?
fuzz_failed=$(grep -c '^== [a-z_]*: FAILED' "$fuzz_log" || true)
((fuzz_status == 0 || fuzz_failed > 0)) || build_failed "the fuzzer build"
count_checks "$fuzz_log"

finish
