#!/usr/bin/env bash
# Measures the program's start-up (until its event loop is first idle) and
# close beside a bare Qt MDI window built here, under a private X server:
#   bash tools/startup.sh [RUNS]
# Builds a Release program in build-startup/, the start-up probe and the bare
# window in build-startup/probe/, and prints medians and program/bare ratios
# (exit status 1 when a ratio is over its limit). Beside them, for comparison
# only, it measures two references made of plain Qt widgets (tools/startup/
# bare.cpp): the bare window with the frame's Japanese text in the program's
# window font, and that with two plain editor windows.
# Installs Xvfb when missing; it is needed here only.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-15}"
if ! command -v Xvfb >/dev/null; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends xvfb
fi
jobs="$(nproc)"
cmake -S . -B build-startup -DCMAKE_BUILD_TYPE=Release -DTRELLIS_TESTS=OFF -DTRELLIS_BENCH=OFF >/dev/null
cmake --build build-startup -j"$jobs" --target trelliswick trelliswick_data >/dev/null
cmake -S tools/startup -B build-startup/probe -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-startup/probe -j"$jobs" >/dev/null
exec python3 tools/startup/measure.py --runs "$runs" --program build-startup/bin/trelliswick \
  --bare build-startup/probe/bare_mdi --probe build-startup/probe/libstartup_probe.so \
  --reference build-startup/probe/bare_mdi_japanese --reference build-startup/probe/bare_mdi_editors
