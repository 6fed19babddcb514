#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and checks its control data and file
# list: every program, the update module, the standard skin, the manual, the manual page, the
# icon and the desktop entry, and no maintainer script.
# usage: package_contents_test.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" > "$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack"; }
package="$(ls "$work"/*.deb)"
dpkg-deb -c "$package" | awk '{print $NF}' | sed 's|^\./|/|' > "$work/files"

expected=(
  /usr/bin/nubra /usr/bin/nubra-cli /usr/bin/nubraPopUp /usr/bin/nubraCleanup
  /usr/lib/nubra/modules/libnubra_update_transfer.so
  /usr/share/applications/nubra.desktop
  /usr/share/icons/hicolor/scalable/apps/nubra.svg
  /usr/share/icons/hicolor/48x48/apps/nubra.png
  /usr/share/icons/hicolor/256x256/apps/nubra.png
  /usr/share/man/man1/nubra-cli.1
  /usr/share/nubra/manual/index.htm /usr/share/nubra/manual/2-65.htm
  /usr/share/nubra/manual/2-6.htm /usr/share/nubra/manual/logView.htm
)
for skin_file in "$build/share/nubra/skin/Default/"*; do
  expected+=("/usr/share/nubra/skin/Default/$(basename "$skin_file")")
done
for file in "${expected[@]}"; do
  grep -qxF "$file" "$work/files" || fail "the package lacks $file"
done

dpkg-deb -f "$package" Package | grep -qx nubra || fail "package name"
depends="$(dpkg-deb -f "$package" Depends)"
# libcurl and OpenSSL for the update module, which only the module links.
for needed in libqt6widgets6 libc6 libcurl4 libssl3 fonts-ipafont-gothic; do
  grep -q "$needed" <<< "$depends" || fail "Depends lacks $needed: $depends"
done
mkdir "$work/control"
dpkg-deb -e "$package" "$work/control"
for script in preinst postinst prerm postrm; do
  [ ! -e "$work/control/$script" ] || fail "the package has a $script script"
done
echo "package $(basename "$package") holds the product"
