#!/usr/bin/env bash
# Pictures of the calculator window for review, drawn in a virtual display: both maker
# styles, mini size, the selector overlay, key navigation and an error; the formula window in
# each colour scheme, at 10 and 22 points and with an error; a tape exported as HTML
# (export_tape.html) and that page as Qt's text document draws it. Into the folder given
# (default build/screenshots/).
# scripts/screenshots.sh manual   redraws the manual's pictures in assets/manual/images/
#                                 (commit them; the build copies them beside the pages).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --parallel "$(nproc)" --target window_screenshots
if [ "${1:-}" = manual ]; then
  xvfb-run -a -s "-screen 0 800x600x24" build/bin/window_screenshots --manual assets/manual/images
  exit 0
fi
out="${1:-build/screenshots}"
xvfb-run -a -s "-screen 0 800x600x24" build/bin/window_screenshots "$out"
# The printed paper roll as pictures, one per page.
if [ -f "$out/roll_paper.pdf" ]; then pdftoppm -png -r 50 "$out/roll_paper.pdf" "$out/roll_paper"; fi
