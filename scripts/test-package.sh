#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what a user installs, from a configured and built build folder:
#   desktop-entry  desktop-file-validate on the desktop entry
#   metainfo       appstreamcli validate on the AppStream metainfo
#   deb            cpack -G DEB makes tomvela_<version>-<revision>_<arch>.deb
#   deb-contents   the package holds both programs, the desktop entry, the
#                  icon, the metainfo, both manual pages, the copyright and
#                  the changelog, and depends on Qt's platform plugins
#   deb-doc        the copyright file is in Debian's machine-readable format,
#                  licenses Tomvela under the GPL 3 or later and names each
#                  file of the tests' measured data with its licence; the
#                  changelog is compressed without name or time (gzip -9n)
#                  and its latest entry is the package's version
#   lintian        lintian finds no error and no warning in the package
#   deb-tree       appstreamcli validate-tree on the unpacked package: the
#                  metainfo, its desktop entry and its icon agree
#   deb-cli        the unpacked package's tomvela-cli writes the golden C-V log
# Prints "== <check>: ok" or "== <check>: FAILED" for each, as the test
# command counts them; exits non-zero when one failed.
# Usage: scripts/test-package.sh BUILD_DIR
set -uo pipefail
cd "$(dirname "$0")/.."

[[ $# -eq 1 && -f $1/CMakeCache.txt ]] || { echo "usage: $0 BUILD_DIR (built)" >&2; exit 2; }
build=$(realpath "$1")
readonly id=org.tomvela.Tomvela
work=$(mktemp -d /tmp/tomvela-package.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0

# Runs the command after the name, its output in the log only when it fails.
check() {
  local name=$1; shift
  if "$@" >"$work/$name.log" 2>&1; then
    echo "== $name: ok"
  else
    echo "== $name: FAILED"
    sed 's/^/   /' "$work/$name.log"
    failures=$((failures + 1))
  fi
}

check desktop-entry desktop-file-validate "packaging/$id.desktop"
check metainfo appstreamcli validate --no-net "$build/packaging/$id.metainfo.xml"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
revision=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_RELEASE "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$build/tomvela_${version}-${revision}_$(dpkg --print-architecture).deb"
make_deb() {
  rm -f "$build"/tomvela_*.deb
  (cd "$build" && cpack -G DEB) && test -f "$deb"
}
check deb make_deb

deb_contents() {
  local listing depends path
  listing=$(dpkg-deb -c "$deb") || return 1
  for path in usr/bin/tomvela usr/bin/tomvela-cli \
      "usr/share/applications/$id.desktop" \
      "usr/share/icons/hicolor/scalable/apps/$id.svg" \
      "usr/share/metainfo/$id.metainfo.xml" \
      usr/share/man/man1/tomvela.1.gz usr/share/man/man1/tomvela-cli.1.gz \
      usr/share/doc/tomvela/copyright usr/share/doc/tomvela/changelog.Debian.gz; do
    grep -q " \./$path\$" <<<"$listing" || { echo "missing: $path"; return 1; }
  done
  depends=$(dpkg-deb -f "$deb" Depends) || return 1
  echo "Depends: $depends"
  grep -q 'qt6-qpa-plugins' <<<"$depends" && grep -q 'libqt6widgets6' <<<"$depends"
}
check deb-contents deb_contents

dpkg-deb -x "$deb" "$work/root" 2>/dev/null
readonly doc="$work/root/usr/share/doc/tomvela"
deb_doc() {
  local header entry
  head -n1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    { echo "copyright: not in the machine-readable format"; return 1; }
  grep -A2 -x 'Files: \*' "$doc/copyright" | grep -qx 'License: GPL-3+' ||
    { echo "copyright: Files: * is not under GPL-3+"; return 1; }
  # The measured files the tests read keep their own licences.
  for path in tests/data/measured/*; do
    [[ $path == */README.md ]] && continue
    grep -qE "^(Files:)? +$path\$" "$doc/copyright" || { echo "copyright: no paragraph names $path"; return 1; }
  done
  # gzip -9n: no file name (flags 0), no time (0), best compression (2).
  header=$(od -An -tx1 -N10 "$doc/changelog.Debian.gz" | tr -d ' \n')
  [[ $header == 1f8b08000000000002* ]] || { echo "changelog: gzip header $header"; return 1; }
  entry=$(zcat "$doc/changelog.Debian.gz" | head -n1)
  echo "latest entry: $entry"
  [[ $entry == "tomvela ($(dpkg-deb -f "$deb" Version)) "* ]]
}
check deb-doc deb_doc
check lintian lintian --fail-on error,warning "$deb"
check deb-tree appstreamcli validate-tree --no-net "$work/root"
deb_cli() {
  "$work/root/usr/bin/tomvela-cli" --nd 1E15 --eps 10 --vd 0.6 --area 1E-6 --cv - \
    >"$work/cv.txt" && cmp "$work/cv.txt" tests/data/sample_cv.txt
}
check deb-cli deb_cli

((failures == 0))
