#!/usr/bin/env bash
# Time from starting nubra to its window showing on an X display, as a user waits for it, beside
# a minimal Qt Widgets program that shows one window (nubra_bench_minimal_window): the two start
# alternately, each run on a fresh data folder, polled every 2 ms until the window is mapped.
# Prints every run, the medians and nubra's median over the minimal program's. Run inside a
# display, e.g.
#   xvfb-run -a -s "-screen 0 800x600x24" bench/window_startup.sh [build-rel/bin] [rounds]
set -euo pipefail
bin="${1:-build/bin}"
rounds="${2:-10}"
[[ -d "$bin" ]] || bin=$(dirname "$bin")  # a path to the program itself is accepted too
nubra="$bin/nubra"
minimal="$bin/nubra_bench_minimal_window"
for program in "$nubra" "$minimal"; do
  [[ -x "$program" ]] || { echo "missing $program" >&2; exit 2; }
done
command -v xdotool >/dev/null || { echo "xdotool is needed" >&2; exit 2; }

# Prints the milliseconds from the start of $1 until a visible window titled like $2 exists.
time_one() {
  local program="$1" title="$2" home pid start end
  home=$(mktemp -d)
  mkdir -m 700 "$home/run"
  start=$(date +%s%N)
  XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" "$program" 2>"$home/stderr" &
  pid=$!
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "$program ended before its window showing:" >&2
      cat "$home/stderr" >&2
      rm -rf "$home"
      exit 1
    fi
    sleep 0.002
  done
  end=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$home"
  echo $(( (end - start) / 100000 ))  # tenths of a millisecond
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ms() { awk -v t="$1" 'BEGIN { printf "%.1f", t / 10 }'; }

# One start of each first, unmeasured: both find their libraries and fonts in the page cache.
time_one "$minimal" '^MinimalWindow$' >/dev/null
time_one "$nubra" '^Nubra$' >/dev/null
nubraTimes=()
minimalTimes=()
for round in $(seq "$rounds"); do
  # Alternate which goes first, so neither always follows the other's exit.
  if (( round % 2 )); then
    n=$(time_one "$nubra" '^Nubra$'); m=$(time_one "$minimal" '^MinimalWindow$')
  else
    m=$(time_one "$minimal" '^MinimalWindow$'); n=$(time_one "$nubra" '^Nubra$')
  fi
  nubraTimes+=("$n")
  minimalTimes+=("$m")
  echo "round $round: nubra $(ms "$n") ms, minimal Qt window $(ms "$m") ms"
done
nubraMedian=$(printf '%s\n' "${nubraTimes[@]}" | median)
minimalMedian=$(printf '%s\n' "${minimalTimes[@]}" | median)
echo "median: nubra $(ms "$nubraMedian") ms, minimal Qt window $(ms "$minimalMedian") ms"
awk -v n="$nubraMedian" -v m="$minimalMedian" 'BEGIN { printf "ratio nubra / minimal: %.2f\n", n / m }'
