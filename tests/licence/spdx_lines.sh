#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file under src/, tests/, bench/, fuzz/, scripts/ and cmake/,
# and the top CMakeLists.txt, says its licence in its first comment: the
# comment that starts the file (after a shebang) holds the line
# "// SPDX-License-Identifier: GPL-3.0-or-later" in C++, the same after "#"
# in shell scripts and CMake files. Names each file without it.
#   "// SPDX-...\n// The sweep.\n"        -> passes
#   "#pragma once\n// SPDX-...\n"         -> fails: code comes first
# Usage: spdx_lines.sh SOURCE_DIR   (scripts/add-spdx.sh puts the lines in)
set -euo pipefail
cd "$1"
readonly identifier='SPDX-License-Identifier: GPL-3.0-or-later'

# True when the comment that starts the file holds the line.
has_line() {
  awk -v marker="$2" -v wanted="$2 $identifier" '
    NR == 1 && /^#!/ { next }
    index($0, marker) != 1 { exit }
    $0 == wanted { found = 1; exit }
    END { exit !found }
  ' "$1"
}

folders=()
for folder in src tests bench fuzz scripts cmake; do
  if [[ -d $folder ]]; then folders+=("$folder"); fi
done
((${#folders[@]})) || { echo "FAIL: no source folders in $PWD"; exit 1; }
checked=0
missing=0
while read -r file; do
  case $file in
    *.cc | *.h | *.h.in) marker='//' ;;
    *) marker='#' ;;
  esac
  checked=$((checked + 1))
  has_line "$file" "$marker" || { echo "FAIL: no licence line in the first comment of $file"; missing=$((missing + 1)); }
done < <(
  echo CMakeLists.txt
  find "${folders[@]}" -type f \
    \( -name '*.cc' -o -name '*.h' -o -name '*.h.in' -o -name '*.sh' \
    -o -name '*.cmake' -o -name CMakeLists.txt \) \
    -not -path 'tests/data/*' -not -path 'fuzz/corpus/*' | sort)

((checked > 0)) || { echo "FAIL: no source files under $PWD"; exit 1; }
if ((missing)); then
  echo "FAIL: $missing of $checked source files; scripts/add-spdx.sh puts the line in"
  exit 1
fi
echo "PASS: $checked source files"
