#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence line "SPDX-License-Identifier: GPL-3.0-or-later" into the
# first comment of each source file that has no SPDX line yet, and leaves
# every other file as it is, so running it again changes nothing.
#   C++ (.cc, .h, .h.in)      "// SPDX-..." as the first line
#   shell, CMake              "# SPDX-..." as the first line, after a shebang
# The line joins the comment that starts the file; where code starts it, a
# blank line follows the new one.
#   "#!/usr/bin/env bash\n# Runs it.\n" -> "#!/usr/bin/env bash\n# SPDX-...\n# Runs it.\n"
#   "#pragma once\n"                    -> "// SPDX-...\n\n#pragma once\n"
# Prints the name of each file it changed.
# Usage: scripts/add-spdx.sh [FILE...]
#   without FILE: every source file of the project (see source_files)
set -euo pipefail

readonly identifier='SPDX-License-Identifier: GPL-3.0-or-later'

# The project's own source files: code, scripts and build files, not the
# test data, the fuzzers' corpora or the build folders.
source_files() {
  echo CMakeLists.txt
  find src tests bench fuzz scripts cmake -type f \
    \( -name '*.cc' -o -name '*.h' -o -name '*.h.in' -o -name '*.sh' \
    -o -name '*.cmake' -o -name CMakeLists.txt \) \
    -not -path 'tests/data/*' -not -path 'fuzz/corpus/*' | sort
}

comment_marker() {
  case $1 in
    *.cc | *.h | *.h.in) echo '//' ;;
    *) echo '#' ;;
  esac
}

# Writes the file with the line put in, to standard output.
with_line() {
  local file=$1 marker
  marker=$(comment_marker "$file")
  awk -v line="$marker $identifier" -v marker="$marker" '
    function put(next_line) {
      print line
      # A following comment takes the line in; code gets a blank line apart.
      if (next_line != "" && index(next_line, marker) != 1) print ""
      done = 1
    }
    NR == 1 && /^#!/ { print; next }
    !done { put($0) }
    { print }
    END { if (!done) print line }
  ' "$file"
}

add_line() {
  local file=$1 changed
  # Any SPDX line already there says the licence, even another one.
  grep -qE '^(//|#) SPDX-License-Identifier:' "$file" && return 0
  changed=$(mktemp)
  with_line "$file" >"$changed"
  # cat keeps the file's mode and inode.
  cat "$changed" >"$file"
  rm -f "$changed"
  echo "$file"
}

# Bash reads a script as it runs it, and this one changes itself: the braces
# are read whole before anything runs, and exit stops before bash reads on.
{
  if (($#)); then
    for file in "$@"; do add_line "$file"; done
  else
    cd "$(dirname "$0")/.."
    source_files | while read -r file; do add_line "$file"; done
  fi
  exit
}
