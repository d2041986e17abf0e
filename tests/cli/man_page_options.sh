#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every option that tomvela-cli --help names is described in its manual page.
# Usage: man_page_options.sh TOMVELA_CLI MAN_PAGE_SOURCE
set -euo pipefail

options=$("$1" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
[[ -n $options ]] || { echo "FAIL: --help names no option"; exit 1; }
status=0
for option in $options; do
  # In roff each "-" is "\-"; the name ends where no letter or "\-" follows.
  escaped=${option//-/\\\\-}
  grep -qE -- "${escaped}(\$|[^a-z\\\\])" "$2" || { echo "FAIL: $option is not in $2"; status=1; }
done
((status == 0)) && echo "PASS: $(wc -w <<<"$options") options"
exit $status
