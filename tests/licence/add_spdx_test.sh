# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/add-spdx.sh puts the licence line where spdx_lines.sh looks for it
# in each source file of a small project tree, itself among them, leaves test
# data and files that have a licence line alone, keeps a script's mode, and
# changes nothing on a second run; spdx_lines.sh names a file whose line is
# not in its first comment.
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
  "scripts/run.sh|#!/usr/bin/env bash\n# Runs it.\nset -e\n|#!/usr/bin/env bash\n$hash\n# Runs it.\nset -e\n"
  "tests/bare.sh|#!/bin/sh\nexit 0\n|#!/bin/sh\n$hash\n\nexit 0\n"
  "CMakeLists.txt|add_library(x)\n|$hash\n\nadd_library(x)\n"
  "cmake/Rules.cmake|# The rules.\nset(a 1)\n|$hash\n# The rules.\nset(a 1)\n"
  "src/sweep.h|#pragma once\n// The sweep.\n|$cpp\n\n#pragma once\n// The sweep.\n"
  "bench/sweep.cc|// The sweep.\n#include <x>\n|$cpp\n// The sweep.\n#include <x>\n"
  "src/version.h.in|#pragma once\n|$cpp\n\n#pragma once\n"
  "fuzz/empty.h||$cpp\n"
  "src/licensed.cc|$cpp\n// Done.\n|$cpp\n// Done.\n"
  "src/other.cc|// SPDX-License-Identifier: MIT\nint x;\n|// SPDX-License-Identifier: MIT\nint x;\n"
  "src/notes.txt|int x;\n|int x;\n"
  "tests/data/table.h|1 2\n|1 2\n"
  "fuzz/corpus/seed.sh|x\n|x\n"
)

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

readonly tree=$work/tree
for entry in "${cases[@]}"; do
  IFS='|' read -r file before _ <<<"$entry"
  mkdir -p "$(dirname "$tree/$file")"
  printf -- "$before" >"$tree/$file"
done
chmod +x "$tree/scripts/run.sh"
# The script as it was before it had its own line, run on the tree it is in.
sed '/^# SPDX-License-Identifier: /d' "$source_dir/scripts/add-spdx.sh" >"$tree/scripts/add-spdx.sh"

bash "$tree/scripts/add-spdx.sh" >"$work/changed" 2>"$work/errors" || fail "the script failed"
[[ ! -s $work/errors ]] || fail "the script said: $(cat "$work/errors")"
for entry in "${cases[@]}"; do
  IFS='|' read -r file _ after <<<"$entry"
  printf -- "$after" >"$work/expected"
  cmp -s "$work/expected" "$tree/$file" || fail "$file became: $(cat -A "$tree/$file")"
done
[[ $(sed -n 2p "$tree/scripts/add-spdx.sh") == "$hash" ]] || fail "the script did not license itself"
for file in src/licensed.cc src/other.cc; do
  ! grep -qx "$file" "$work/changed" || fail "$file was named as changed"
done
[[ -x $tree/scripts/run.sh ]] || fail "scripts/run.sh lost its mode"
again=$(bash "$tree/scripts/add-spdx.sh" 2>&1)
[[ -z $again ]] || fail "a second run said: $again"

# What the script wrote passes the check, but for the file under another licence.
if output=$(bash "$here/spdx_lines.sh" "$tree"); then
  fail "the check passed with src/other.cc"
fi
[[ $(grep -c '^FAIL: no licence' <<<"$output") == 1 && $output == *src/other.cc* ]] ||
  fail "the check said: $output"

# The line after code, or in a later comment, is not in the first comment.
rm "$tree/src/other.cc"
printf '#pragma once\n%s\n' "$cpp" >"$tree/src/late.h"
printf '#!/bin/sh\nexit 0\n%s\n' "$hash" >"$tree/src/late.sh"
output=$(bash "$here/spdx_lines.sh" "$tree") && fail "the check passed with late lines"
for file in src/late.h src/late.sh; do
  [[ $output == *"first comment of $file"* ]] || fail "the check did not name $file: $output"
done
[[ $(grep -c '^FAIL: no licence' <<<"$output") == 2 ]] || fail "the check said: $output"

((failures == 0)) && echo "PASS: ${#cases[@]} cases"
exit $((failures > 0))
