#!/usr/bin/env bash
# The one test command: installs what is missing, configures, builds and runs every test.
# scripts/test.sh            the normal build in build/
# scripts/test.sh sanitize   AddressSanitizer + UndefinedBehaviorSanitizer in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

mode="${1:-normal}"
case "$mode" in
  normal)   dir=build;          extra=() ;;
  sanitize) dir=build-sanitize; extra=(-DNUBRA_SANITIZE=ON) ;;
  *) echo "usage: scripts/test.sh [normal|sanitize]" >&2; exit 2 ;;
esac

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}"
cmake --build "$dir" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
# The sanitizer pass: the core, and the program started from every kind of stored settings.
labels=(); [ "$mode" = sanitize ] && labels=(-L 'core|startup')
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" "${labels[@]}"
