#!/usr/bin/env bash
# Builds the Debian package of Nubra: installs what is missing, builds the shipped programs and
# files in build/ and writes build/package/nubra_<version>_<arch>.deb (programs stripped,
# library dependencies found by dpkg-shlibdeps).
#   sudo apt install ./build/package/nubra_*.deb      installs it
#   sudo apt remove nubra                             removes it; users' data folders stay
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --parallel "$(nproc)" \
  --target nubra nubra-cli nubraPopUp nubraCleanup default_skin manual nubra_cli_manual desktop_files
cpack --config build/CPackConfig.cmake -G DEB -B build/package
ls build/package/*.deb
