#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the build, the program and the tests need,
# asking apt only for what is missing. Installing is the one step that needs
# root: as another user it only checks, and when something is missing it
# prints the command for root to run and stops (status 1).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6printsupport6 qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n libqcustomplot-dev
  libqt6svg6
  qt6-tools-dev qt6-l10n-tools
  fonts-ipafont-gothic fonts-ipafont-mincho
  libgtest-dev libbenchmark-dev
)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(xvfb xdotool x11-utils imagemagick clang libclang-rt-14-dev
    desktop-file-utils appstream dpkg-dev file xclip ccache lintian openbox)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0
if [[ $(id -u) -ne 0 ]]; then
  cat >&2 <<EOT
Missing Debian packages: ${missing[*]}
Only installing them needs root. Run this as root (or with sudo), then your
command again as yourself:
  apt-get update && apt-get install -y ${missing[*]}
EOT
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
