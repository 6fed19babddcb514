#!/usr/bin/env bash
# Installs the Debian packages Nubra builds and tests with, only those that are missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libfontconfig-dev libjpeg62-turbo-dev libmspack-dev libcurl4-openssl-dev libssl-dev
  fonts-ipafont-gothic fonts-ipafont-mincho bc xvfb xauth clang libclang-rt-14-dev
  imagemagick xdotool libxcb1-dev poppler-utils gcab qt6-svg-dev desktop-file-utils dpkg-dev man-db
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "deps: installing ${missing[*]}"
run_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
export DEBIAN_FRONTEND=noninteractive
run_root apt-get update -qq
run_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
