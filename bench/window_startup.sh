#!/usr/bin/env bash
# Time from starting nubra to its window showing on an X display, as a user waits for it, beside
# a minimal Qt Widgets program that shows one window (nubra_minimal_window, built with the
# benchmarks) and beside the floor under that comparison, a window with nothing but the
# calculator's menu bar (nubra_menu_bar_window): showing any text costs a program the font
# configuration, the font database and a font engine per face, which the minimal window never
# pays. The three start in turns, each on a fresh data folder (for nubra a first start: the data
# folder is made and the standard skin copied). nubra_window_start_timer starts each program
# and notices the window's mapping on its own display connection, so no polling process runs
# beside the programs. Prints every round, the medians and the ratios between them. Run inside
# a display without a window manager, e.g.
#   xvfb-run -a -s "-screen 0 800x600x24" bench/window_startup.sh [build-bench/bin] [rounds]
set -euo pipefail
bin="${1:-build-bench/bin}"
rounds="${2:-10}"
[[ -d "$bin" ]] || bin=$(dirname "$bin")  # a path to the program itself is accepted too
nubra="$bin/nubra"
minimal="$bin/nubra_minimal_window"
menuBar="$bin/nubra_menu_bar_window"
timer="$bin/nubra_window_start_timer"
for program in "$nubra" "$minimal" "$menuBar" "$timer"; do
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

# Times one start, again when it was cut short (a busy display refusing a connection), at most
# three times.
time_start() {
  local attempt
  for attempt in 1 2 3; do
    time_one "$1" "$2" && return 0
  done
  return 1
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ms() { awk -v t="$1" 'BEGIN { printf "%.1f", t / 10 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

programs=("$nubra" "$minimal" "$menuBar")
titles=(Nubra MinimalWindow MenuBarWindow)
# One start of each first, unmeasured: all find their libraries and fonts in the page cache.
for i in 0 1 2; do time_start "${programs[$i]}" "${titles[$i]}" >/dev/null; done
times=("" "" "")
for round in $(seq "$rounds"); do
  round_times=()
  # The order turns each round, so that no program always follows the same one's exit.
  for step in 0 1 2; do
    i=$(( (round + step) % 3 ))
    t=$(time_start "${programs[$i]}" "${titles[$i]}") ||
      { echo "round $round: ${titles[$i]} failed three times" >&2; exit 1; }
    times[$i]+="$t "
    round_times[$i]=$t
  done
  echo "round $round: nubra $(ms "${round_times[0]}") ms," \
    "minimal Qt window $(ms "${round_times[1]}") ms, menu bar window $(ms "${round_times[2]}") ms"
done
medians=()
for i in 0 1 2; do medians[$i]=$(printf '%s\n' ${times[$i]} | median); done
echo "median: nubra $(ms "${medians[0]}") ms, minimal Qt window $(ms "${medians[1]}") ms," \
  "menu bar window $(ms "${medians[2]}") ms"
echo "ratio nubra / minimal: $(ratio "${medians[0]}" "${medians[1]}")"
echo "ratio menu bar window / minimal (the floor): $(ratio "${medians[2]}" "${medians[1]}")"
echo "ratio nubra / menu bar window: $(ratio "${medians[0]}" "${medians[2]}")"
