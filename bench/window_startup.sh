#!/usr/bin/env bash
# Time from starting nubra to its window showing on an X display, as a user waits for it, beside
# a minimal Qt Widgets program that shows one window (nubra_minimal_window, built with the
# benchmarks): the two start in turns, each on a fresh data folder (a first start: the data
# folder is made and the standard skin copied). nubra_window_start_timer starts each program
# and notices the window's mapping on its own display connection, so no polling process runs
# beside the programs. Prints every round, the medians and nubra's median over the minimal
# program's. Run inside a display without a window manager, e.g.
#   xvfb-run -a -s "-screen 0 800x600x24" bench/window_startup.sh [build-bench/bin] [rounds]
set -euo pipefail
bin="${1:-build-bench/bin}"
rounds="${2:-10}"
[[ -d "$bin" ]] || bin=$(dirname "$bin")  # a path to the program itself is accepted too
nubra="$bin/nubra"
minimal="$bin/nubra_minimal_window"
timer="$bin/nubra_window_start_timer"
for program in "$nubra" "$minimal" "$timer"; do
  [[ -x "$program" ]] || { echo "missing $program" >&2; exit 2; }
done

# Prints the tenths of a millisecond from the start of $1 until its window titled $2 is mapped;
# fails, saying why, when the program ends before that.
time_one() {
  local program="$1" title="$2" home tenths
  home=$(mktemp -d)
  mkdir -m 700 "$home/run"
  if tenths=$(XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" \
      "$timer" "$title" "$program" 2>"$home/stderr"); then
    rm -rf "$home"
    echo "$tenths"
    return 0
  fi
  echo "$(basename "$program"): $(tail -c 300 "$home/stderr")" >&2
  rm -rf "$home"
  return 1
}

# One round: both programs, in the order given; a round cut short (a busy display refusing a
# connection) is run again, at most three times.
round_of() {
  local attempt first second
  for attempt in 1 2 3; do
    if first=$(time_one "$1" "$2") && second=$(time_one "$3" "$4"); then
      echo "$first $second"
      return 0
    fi
  done
  return 1
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ms() { awk -v t="$1" 'BEGIN { printf "%.1f", t / 10 }'; }

# One start of each first, unmeasured: both find their libraries and fonts in the page cache.
round_of "$minimal" MinimalWindow "$nubra" Nubra >/dev/null
nubraTimes=()
minimalTimes=()
for round in $(seq "$rounds"); do
  n= m=
  # Alternate which goes first, so neither always follows the other's exit.
  if (( round % 2 )); then
    read -r n m < <(round_of "$nubra" Nubra "$minimal" MinimalWindow)
  else
    read -r m n < <(round_of "$minimal" MinimalWindow "$nubra" Nubra)
  fi
  [[ -n "${n:-}" && -n "${m:-}" ]] || { echo "round $round failed three times" >&2; exit 1; }
  nubraTimes+=("$n")
  minimalTimes+=("$m")
  echo "round $round: nubra $(ms "$n") ms, minimal Qt window $(ms "$m") ms"
done
nubraMedian=$(printf '%s\n' "${nubraTimes[@]}" | median)
minimalMedian=$(printf '%s\n' "${minimalTimes[@]}" | median)
echo "median: nubra $(ms "$nubraMedian") ms, minimal Qt window $(ms "$minimalMedian") ms"
awk -v n="$nubraMedian" -v m="$minimalMedian" 'BEGIN { printf "ratio nubra / minimal: %.2f\n", n / m }'
