#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ (release) and runs them; extra arguments go to each
# benchmark binary (for example --benchmark_filter=Div).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUBRA_BENCH=ON
cmake --build build-bench --parallel "$(nproc)"
for b in build-bench/bin/nubra_bench_*; do
  echo "== $(basename "$b")"
  "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
done
echo "== nubra-cli start against a trivial program"
bench/cli_startup.sh build-bench/bin 500
