#!/usr/bin/env bash
# Installs the Debian 12 packages the program needs to build, run and test,
# when any is missing.
set -euo pipefail
packages=(cmake g++ make pkg-config qt6-base-dev qt6-multimedia-dev qt6-webengine-dev
          gstreamer1.0-plugins-base gstreamer1.0-plugins-good libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
          qt6-translations-l10n fonts-ipafont-gothic xdg-utils shared-mime-info desktop-file-utils libfile-mimeinfo-perl)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
