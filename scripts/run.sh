#!/usr/bin/env bash
# Builds Nubra and runs it. Until the calculator window lands, this runs the headless front
# end on an example: 1000 with the tax-included key. Arguments replace the example keys.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --parallel "$(nproc)" --target nubra-cli
if [ $# -eq 0 ]; then set -- 1000 taxin; fi
exec build/bin/nubra-cli keys "$@"
