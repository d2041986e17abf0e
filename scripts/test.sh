#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test:
#   1. the Release build exactly as scripts/run.sh makes it (the same
#      configure line), with warnings as errors, in build/test, and that
#      program started on its own Xvfb until its main window shows, then
#      ended through its menu;
#   2. the tests and benchmarks built into the same folder, on the program's
#      objects of step 1: the unit and widget tests (offscreen) and the
#      end-to-end test of the real program under its own Xvfb;
#   3. the checks of the installed files and the Debian package, made from
#      that Release build, as a user installs it;
#   4. the whole suite again, built with clang under AddressSanitizer and
#      UndefinedBehaviorSanitizer, so that both compilers see every file;
#   5. a short run of each fuzzer, built in step 4's folder on its core.
# Every build treats warnings as errors (-DTOMVELA_WERROR=ON); a user's build
# does not. With --quick, only the builds of steps 1 and 2 and the tests.
#
# Ends on one line for the whole run, "N passed, N failed" (the tests of both
# ctest runs, the Release start, each package check and each fuzzer as one
# test), and exits non-zero when anything failed. A failing test or check is
# counted and the run goes on; a failed build ends the run at once, non-zero.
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
# Qt's file dialogs remember folders in the configuration folder: the tests'
# dialogs write to a scratch one, not to the user's.
config_home=$(mktemp -d /tmp/tomvela-test-config.XXXXXX)
export XDG_CONFIG_HOME=$config_home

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
  rm -rf "$config_home"
  ((skipped == 0)) || echo "($skipped skipped)"
  echo "$passed passed, $failed failed"
  ((failed == 0))
}

build_failed() {
  rm -rf "$config_home"
  echo "test: $1 failed" >&2
  exit 1
}

echo "== release build (as scripts/run.sh builds it, warnings as errors)"
bash scripts/build-release.sh build/test -DTOMVELA_WERROR=ON || build_failed "the Release build"
release_log=$(mktemp)
trap 'rm -f "$release_log"' EXIT
if ! $quick; then
  if bash tests/e2e/start_and_quit.sh build/test/src/app/tomvela >"$release_log" 2>&1; then
    echo "== release-start: ok"
    passed=$((passed + 1))
  else
    echo "== release-start: FAILED"
    sed 's/^/   /' "$release_log"
    failed=$((failed + 1))
  fi
fi

echo "== build and test"
# The tests and the benchmarks join the same folder: the program's objects
# are the Release build's, compiled once and tested as users get them.
cmake -S . -B build/test -DTOMVELA_BUILD_TESTS=ON -DTOMVELA_BUILD_BENCH=ON >/dev/null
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
trap 'rm -f "$release_log" "$package_log"' EXIT
package_status=0
bash scripts/test-package.sh build/test 2>&1 | tee "$package_log" || package_status=$?
count_checks "$package_log"
if ((package_status != 0)) && ! grep -q '^== [a-z_-]*: FAILED' "$package_log"; then
  failed=$((failed + 1))
fi

echo "== sanitizers"
# The script builds, then runs ctest into this log: no log, no build.
rm -f build/asan-clang/ctest.log
TOMVELA_WERROR=ON bash scripts/test-sanitizers.sh || [[ -s build/asan-clang/ctest.log ]] ||
  build_failed "the sanitizer build"
count_ctest build/asan-clang/ctest.log

echo "== fuzz smoke"
# One "== <target>: ok" or "== <target>: FAILED" line for each fuzzer.
fuzz_log=$(mktemp)
trap 'rm -f "$release_log" "$package_log" "$fuzz_log"' EXIT
fuzz_status=0
bash scripts/fuzz-smoke.sh build/asan-clang 2>&1 | tee "$fuzz_log" || fuzz_status=$?
fuzz_failed=$(grep -c '^== [a-z_]*: FAILED' "$fuzz_log" || true)
((fuzz_status == 0 || fuzz_failed > 0)) || build_failed "the fuzzer build"
count_checks "$fuzz_log"

finish
