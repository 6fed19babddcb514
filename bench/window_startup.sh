#!/usr/bin/env bash
# Time from starting nubra to its window showing on an X display, as a user waits for it:
# each run starts the program on a fresh data folder and polls every 5 ms until the window
# titled "Nubra" is mapped. Run inside a display, e.g.
#   xvfb-run -a -s "-screen 0 800x600x24" bench/window_startup.sh [build/bin/nubra] [runs]
set -euo pipefail
program="${1:-build/bin/nubra}"
runs="${2:-10}"
for _ in $(seq "$runs"); do
  home=$(mktemp -d)
  mkdir -m 700 "$home/run"
  start=$(date +%s%N)
  XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" "$program" 2>/dev/null &
  pid=$!
  until xdotool search --onlyvisible --name '^Nubra$' >/dev/null 2>&1; do sleep 0.005; done
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000000 )) ms"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$home"
done
