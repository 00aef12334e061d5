#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (fuzzer, address and undefined
# sanitizers) and runs each one, with a per-input timeout of 10 s.
#   tools/fuzz.sh smoke        a fixed, short number of runs of each (CI)
#   tools/fuzz.sh long [RUNS]  many runs of each (default 10,000,000)
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-smoke}"
runs="${2:-10000000}"
[ "$mode" = smoke ] && runs=20000
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTRELLIS_FUZZ=ON -DTRELLIS_SANITIZE=ON -DTRELLIS_TESTS=ON -DTRELLIS_BENCH=OFF >/dev/null
targets=$(cd fuzz && ls fuzz_*.cpp 2>/dev/null | sed "s/\.cpp$//" || true)
[ -n "$targets" ] || exit 0
# shellcheck disable=SC2086
cmake --build build-fuzz -j"$(nproc)" --target $targets
for t in $targets; do
  corpus="build-fuzz/corpus/$t"
  mkdir -p "$corpus"
  seeds=""
  [ -d "fuzz/seeds/$t" ] && seeds="fuzz/seeds/$t"
  # The MapFan II reader stops at 3,000 positions, about 60,000 bytes.
  max_len=30000
  [ "$t" = fuzz_mapfan2_track ] && max_len=70000
  echo "== $t ($runs runs)"
  # A single input that takes longer than 10 s is a hang: a finding.
  # shellcheck disable=SC2086
  ./build-fuzz/fuzz/"$t" -runs="$runs" -max_len="$max_len" -timeout=10 -print_final_stats=1 "$corpus" $seeds 2>&1 | tail -n 12
done
