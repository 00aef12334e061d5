#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it. The program
# keeps its settings next to the executable, in build/bin.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRELLIS_TESTS=OFF -DTRELLIS_BENCH=OFF
cmake --build build -j"$(nproc)" --target trelliswick trelliswick_data
exec ./build/bin/trelliswick "$@"
