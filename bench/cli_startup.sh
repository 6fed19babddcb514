#!/usr/bin/env bash
# nubra-cli as a whole process next to a trivial C++ program: `nubra-cli formula 1` and
# `nubra-cli keys 2 + 3 =` against a program that only prints one line, run in turns and
# reported as medians of wall time and of processor time (user + system), each with its
# distance from the trivial program. The processor time is the steadier figure on a busy
# machine. Build first with NUBRA_BENCH=ON (scripts/bench.sh does), then:
#   bench/cli_startup.sh [BIN_DIR (build-bench/bin)] [RUNS (500)]
set -euo pipefail
bin="${1:-build-bench/bin}"
runs="${2:-500}"
for program in nubra_process_start_timer nubra_trivial_program nubra-cli; do
  [ -x "$bin/$program" ] || { echo "cli_startup: $bin/$program is missing" >&2; exit 1; }
done
exec "$bin/nubra_process_start_timer" "$runs" \
  -- "$bin/nubra_trivial_program" \
  -- "$bin/nubra-cli" formula 1 \
  -- "$bin/nubra-cli" keys 2 + 3 =
