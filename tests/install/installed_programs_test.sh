#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed programs from there, with
# a fresh data and runtime folder: nubra-cli computes, nubra starts on the offscreen platform,
# copies the standard skin shipped beside it into the user's data folder and ends cleanly on
# SIGTERM, loads the update module installed beside it for the automatic update check (and
# runs on without it), and so does the popup viewer. Checks the desktop entry and that every link of the
# manual leads to a shipped file.
# usage: installed_programs_test.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
running_pid=
cleanup() {
  if [ -n "$running_pid" ] && kill -0 "$running_pid" 2>/dev/null; then kill -KILL "$running_pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Ends the program started last with SIGTERM; it must exit with 0 after its own exit steps.
end_with_sigterm() {
  local name="$1" log="$2" status=0
  kill -TERM "$running_pid"
  wait "$running_pid" || status=$?
  running_pid=
  [ "$status" -eq 0 ] || { cat "$log" >&2; fail "$name ended with $status on SIGTERM"; }
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

for program in nubra nubra-cli nubraPopUp nubraCleanup; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program not installed"
  # A run path into the build tree would work here and nowhere else.
  if readelf -d "$prefix/bin/$program" | grep -E 'R(UN)?PATH' | grep -q "$build"; then
    fail "bin/$program keeps a run path into the build tree"
  fi
done

# The headless front end, from the prefix.
answer="$("$prefix/bin/nubra-cli" keys 1000 + 234 = 2>&1)" || fail "nubra-cli keys: $answer"
grep -q '1,234' <<< "$answer" || fail "nubra-cli keys printed: $answer"
answer="$("$prefix/bin/nubra-cli" formula '1/8' 2>&1)" || fail "nubra-cli formula: $answer"
grep -q '0\.125' <<< "$answer" || fail "nubra-cli formula printed: $answer"
MANWIDTH=80 man -l "$prefix/share/man/man1/nubra-cli.1" 2>/dev/null | grep -q 'nubra-cli' \
  || fail "the manual page of nubra-cli does not render"

# The update check's network and signature libraries come with the update module beside the
# programs, loaded on the first check; nubra itself starts without them.
module="$prefix/lib/nubra/modules/libnubra_update_transfer.so"
[ -f "$module" ] || fail "lib/nubra/modules/libnubra_update_transfer.so not installed"
if readelf -d "$prefix/bin/nubra" | grep NEEDED | grep -qE 'libcurl|libssl|libcrypto'; then
  fail "bin/nubra links the update check's libraries itself"
fi
# The instances talk over plain local sockets: Qt's network module would bring its Kerberos
# and proxy libraries into every start.
if readelf -d "$prefix/bin/nubra" | grep NEEDED | grep -q 'libQt6Network'; then
  fail "bin/nubra links Qt's network module"
fi
if ldd "$module" | grep -q 'not found'; then ldd "$module" >&2; fail "the update module misses a library"; fi

# Starts the installed nubra on the offscreen platform and waits for its instance socket.
start_nubra() {
  env HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen \
    "$prefix/bin/nubra" > "$work/nubra.log" 2>&1 &
  running_pid=$!
  local started=
  for _ in $(seq 1 300); do
    # The instance socket appears after the signals are caught; from then on SIGTERM is handled
    # only once the window is shown, so an exit with 0 below means the window came up.
    if compgen -G "$work/run/nubra-*" > /dev/null; then started=1; break; fi
    kill -0 "$running_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$started" ] || { cat "$work/nubra.log" >&2; fail "the installed nubra did not start"; }
}

# Waits up to ten seconds for the command to succeed.
within_ten_seconds() {
  for _ in $(seq 1 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The calculator, from the prefix, on a fresh account.
mkdir -p "$work/home" "$work/data" "$work/run"
chmod 700 "$work/run"
system="$work/data/Nubra/NubraFiles/_sys"
start_nubra
for file in "$prefix/share/nubra/skin/Default/"*; do
  cmp -s "$file" "$system/Default/$(basename "$file")" \
    || fail "the standard skin shipped beside the program was not copied: $(basename "$file")"
done
end_with_sigterm nubra "$work/nubra.log"
[ -s "$system/Nubra.ini" ] || fail "nubra left no settings file"

# The automatic update check, pointed at a local port nothing listens on: the installed nubra
# loads the module installed beside it. Without the module it says why on its error output and
# runs on as ever.
grep -q '^AutoUpdate=0' "$system/Nubra.ini" || fail "no AutoUpdate in the settings file"
sed -i -E 's|^AutoUpdate=0(\r?)$|AutoUpdate=1\1\nUpdateHost=http://127.0.0.1:9\1|' "$system/Nubra.ini"
module_mapped() { grep -qF "$module" "/proc/$running_pid/maps"; }
start_nubra
within_ten_seconds module_mapped || { cat "$work/nubra.log" >&2; fail "the installed nubra did not load $module"; }
end_with_sigterm nubra "$work/nubra.log"
mv "$module" "$work/module-aside.so"
start_nubra
check_refused() { grep -q 'the update check cannot run' "$work/nubra.log"; }
within_ten_seconds check_refused || { cat "$work/nubra.log" >&2; fail "a missing update module went unreported"; }
end_with_sigterm nubra "$work/nubra.log"
mv "$work/module-aside.so" "$module"

# The popup viewer the tape window starts from beside nubra: it reads and removes the file
# handed to it, shows it and closes on SIGTERM.
handed="$system/PID/zp0_17000000000100010.txt"
mkdir -p "$system/PID"
printf '1,200 +\r\n' > "$handed"
env HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen \
  "$prefix/bin/nubraPopUp" "$handed" > "$work/popup.log" 2>&1 &
running_pid=$!
for _ in $(seq 1 300); do
  [ -e "$handed" ] && kill -0 "$running_pid" 2>/dev/null || break
  sleep 0.1
done
[ ! -e "$handed" ] || { cat "$work/popup.log" >&2; fail "the installed nubraPopUp did not take its file"; }
end_with_sigterm nubraPopUp "$work/popup.log"

desktop-file-validate "$prefix/share/applications/nubra.desktop" || fail "desktop-file-validate"

# Every page and picture a manual page links to is shipped.
manual="$prefix/share/nubra/manual"
[ -f "$manual/index.htm" ] || fail "no manual/index.htm"
for page in "$manual"/*.htm; do
  grep -o -E '(href|src)="[^"]*"' "$page" | sed -E 's/^[a-z]+="([^"#]*).*/\1/' | while read -r target; do
    case "$target" in ''|http:*|https:*|mailto:*) continue ;; esac
    [ -f "$manual/$target" ] || fail "$(basename "$page") links to missing $target"
  done
done
echo "installed programs run from $prefix"
