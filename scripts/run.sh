#!/usr/bin/env bash
# Builds Nubra and starts the calculator. On a machine without a display, run it inside a
# virtual one (xvfb-run -a scripts/run.sh) or on Qt's offscreen platform
# (QT_QPA_PLATFORM=offscreen scripts/run.sh: it runs, but nothing can be seen).
# scripts/run.sh cli KEY...   runs the headless front end nubra-cli instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --parallel "$(nproc)" --target nubra nubra-cli

if [ "${1:-}" = cli ]; then
  shift
  exec build/bin/nubra-cli "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display. Start it in a virtual display:  xvfb-run -a scripts/run.sh" >&2
  echo "        or without any window:                     QT_QPA_PLATFORM=offscreen scripts/run.sh" >&2
  exit 1
fi
exec build/bin/nubra
