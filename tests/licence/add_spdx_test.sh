#!/usr/bin/env bash
# scripts/add-spdx.sh puts the licence line where spdx_lines.sh looks for it,
# leaves files that have one alone, keeps a script's mode, and changes nothing
# on a second run; spdx_lines.sh names a file whose line is not in its first
# comment.
# Usage: add_spdx_test.sh SOURCE_DIR
set -euo pipefail
readonly source_dir=$1
readonly here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
readonly cpp='// SPDX-License-Identifier: GPL-3.0-or-later'
readonly hash='# SPDX-License-Identifier: GPL-3.0-or-later'

# file | before | after (printf formats)
cases=(
  "src/run.sh|#!/usr/bin/env bash\n# Runs it.\nset -e\n|#!/usr/bin/env bash\n$hash\n# Runs it.\nset -e\n"
  "src/bare.sh|#!/bin/sh\nexit 0\n|#!/bin/sh\n$hash\n\nexit 0\n"
  "src/CMakeLists.txt|add_library(x)\n|$hash\n\nadd_library(x)\n"
  "cmake/Rules.cmake|# The rules.\nset(a 1)\n|$hash\n# The rules.\nset(a 1)\n"
  "src/sweep.h|#pragma once\n// The sweep.\n|$cpp\n\n#pragma once\n// The sweep.\n"
  "src/sweep.cc|// The sweep.\n#include <x>\n|$cpp\n// The sweep.\n#include <x>\n"
  "src/version.h.in|#pragma once\n|$cpp\n\n#pragma once\n"
  "src/empty.h||$cpp\n"
  "src/licensed.cc|$cpp\n// Done.\n|$cpp\n// Done.\n"
  "src/other.cc|// SPDX-License-Identifier: MIT\nint x;\n|// SPDX-License-Identifier: MIT\nint x;\n"
)

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -p "$work/tree/src" "$work/tree/cmake"
echo 'cmake_minimum_required(VERSION 3.25)' >"$work/tree/CMakeLists.txt"
files=("$work/tree/CMakeLists.txt")
for entry in "${cases[@]}"; do
  IFS='|' read -r file before _ <<<"$entry"
  printf -- "$before" >"$work/tree/$file"
  files+=("$work/tree/$file")
done
chmod +x "$work/tree/src/run.sh"

bash "$source_dir/scripts/add-spdx.sh" "${files[@]}" >"$work/changed"
for entry in "${cases[@]}"; do
  IFS='|' read -r file _ after <<<"$entry"
  printf -- "$after" >"$work/expected"
  cmp -s "$work/expected" "$work/tree/$file" || fail "$file became: $(cat -A "$work/tree/$file")"
done
for file in src/licensed.cc src/other.cc; do
  ! grep -q "$file" "$work/changed" || fail "$file was named as changed"
done
[[ -x $work/tree/src/run.sh ]] || fail "src/run.sh lost its mode"
again=$(bash "$source_dir/scripts/add-spdx.sh" "${files[@]}")
[[ -z $again ]] || fail "a second run changed: $again"

# What the script wrote passes the check, but for the file under another licence.
if output=$(bash "$here/spdx_lines.sh" "$work/tree"); then
  fail "the check passed with src/other.cc"
fi
[[ $(grep -c '^FAIL: no licence' <<<"$output") == 1 && $output == *src/other.cc* ]] ||
  fail "the check said: $output"

# The line after code, or in a later comment, is not in the first comment.
rm "$work/tree/src/other.cc"
printf '#pragma once\n%s\n' "$cpp" >"$work/tree/src/late.h"
printf '#!/bin/sh\nexit 0\n%s\n' "$hash" >"$work/tree/src/late.sh"
output=$(bash "$here/spdx_lines.sh" "$work/tree") && fail "the check passed with late lines"
for file in src/late.h src/late.sh; do
  [[ $output == *"first comment of $file"* ]] || fail "the check did not name $file: $output"
done
[[ $(grep -c '^FAIL: no licence' <<<"$output") == 2 ]] || fail "the check said: $output"

((failures == 0)) && echo "PASS: ${#cases[@]} cases"
exit $((failures > 0))
