#!/usr/bin/env bash
# Fuzzes for a bounded time: builds the libFuzzer targets with clang and the sanitizers in
# build-fuzz/ and runs each through ctest, one after the other:
#   formula_fuzz        the formula calculator's check and evaluation
#   engine_tape_fuzz    settings, keys, tape clears and tape edits through the engine and the
#                       recalculation
#   settings_file_fuzz  any bytes as the settings file, read, written, flushed and read again
# scripts/fuzz.sh [SECONDS]   how long each fuzzer runs (default 60; also NUBRA_FUZZ_SECONDS)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

seconds="${1:-${NUBRA_FUZZ_SECONDS:-60}}"
case "$seconds" in
  ''|*[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2 ;;
esac

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DNUBRA_FUZZ=ON -DNUBRA_FUZZ_SECONDS="$seconds"
cmake --build build-fuzz --parallel "$(nproc)" --target formula_fuzz engine_tape_fuzz settings_file_fuzz
ctest --test-dir build-fuzz -L fuzz --output-on-failure
