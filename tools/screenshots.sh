#!/usr/bin/env bash
# Screenshots of the windows a user meets first, under a real X server with a
# small window manager, as PNG files in OUT (default build-shots/png):
#   tools/screenshots.sh [OUT] [SCENE...]
# Scenes: question save about pointprop autoset config fileselect trackselect
# mapfan mapfan2 atras areaselect.
# Needs Xvfb, openbox and ImageMagick (import); installs them when missing.
# They are needed here only, not to build, run or test the program.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build-shots/png}"
shift || true
scenes=("$@")
[ ${#scenes[@]} -gt 0 ] || scenes=(question save about pointprop autoset)

missing=()
for t in Xvfb:xvfb openbox:openbox import:imagemagick; do
  command -v "${t%%:*}" >/dev/null || missing+=("${t##*:}")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build-shots -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRELLIS_TESTS=ON -DTRELLIS_BENCH=OFF >/dev/null
cmake --build build-shots -j"$(nproc)" --target trelliswick_shots
mkdir -p "$out"

display=":$((150 + $$ % 50))"
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY="$display" openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
for scene in "${scenes[@]}"; do
  DISPLAY="$display" QT_QPA_PLATFORM=xcb ./build-shots/tools/shots/trelliswick_shots "$scene" >/dev/null 2>&1 &
  app=$!
  sleep 3
  DISPLAY="$display" import -window root "$out/$scene.png"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  echo "$out/$scene.png"
done
kill "$wm" 2>/dev/null || true
