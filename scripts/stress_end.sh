#!/usr/bin/env bash
# Starts nubra and ends it with SIGTERM, SIGINT or SIGHUP at a random moment, again and again,
# on a virtual display; after every end it checks: no abort (exit code 0), the settings files
# complete and readable, no temporary file left, and the next start the main instance.
# Not part of the tests. scripts/stress_end.sh [ROUNDS]   (default 100; needs a build)
set -uo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-100}"
[ -n "${DISPLAY:-}" ] || exec xvfb-run -a "$0" "$@"

program="$PWD/build/bin/nubra"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
sys="$XDG_DATA_HOME/Nubra/NubraFiles/_sys"
main_socket="$XDG_RUNTIME_DIR/nubra-Nubra"  # where the main instance answers

# A settings file is readable and complete when every line is a section, a key=value pair or
# blank, every line ends in CR LF, and the calculator's own keys are there.
settings_complete() {
  local file="$1"
  [ -s "$file" ] || return 1
  [ "$(tail -c 2 "$file" | od -An -c | tr -d ' ')" = '\r\n' ] || return 1
  LC_ALL=C grep -avqE $'^(\\[[^]]+\\]|[^=\\[]+=.*|)\r$' "$file" && return 1
  grep -aq '^DentakuType=' "$file" && grep -aq '^KeyPanelOn=' "$file"
}

aborts=0 hung=0 incomplete=0 strays=0 notmain=0 ended=0
for round in $(seq "$rounds"); do
  "$program" 2>>"$home/stderr" &
  pid=$!
  sleep "$(awk -v s="$RANDOM" 'BEGIN { srand(s); printf "%.3f", rand() * 1.5 }')"
  signal=$(shuf -n 1 -e TERM INT HUP)
  kill -s "$signal" "$pid" 2>/dev/null
  # A program that does not end within 20 s after the signal counts as hung and is killed.
  for _ in $(seq 400); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then
    hung=$((hung + 1)); echo "round $round: still running 20 s after SIG$signal"; kill -9 "$pid"
  fi
  wait "$pid"; code=$?
  ended=$((ended + 1))
  if [ "$code" -ne 0 ]; then aborts=$((aborts + 1)); echo "round $round: SIG$signal gave exit code $code"; fi
  if [ -e "$sys/Nubra.ini" ] && ! settings_complete "$sys/Nubra.ini"; then
    incomplete=$((incomplete + 1)); echo "round $round: Nubra.ini incomplete";
  fi
  if find "$sys" -name '*.tmp-*' | grep -q .; then strays=$((strays + 1)); echo "round $round: temporary file left"; fi
  # The next start must be the main instance: it answers under the main title.
  "$program" 2>>"$home/stderr" &
  next=$!
  main=0
  for _ in $(seq 200); do [ -S "$main_socket" ] && { main=1; break; }; sleep 0.05; done
  kill -s TERM "$next" 2>/dev/null; wait "$next"
  [ "$main" -eq 1 ] || { notmain=$((notmain + 1)); echo "round $round: the next start did not answer as the main instance"; }
done
echo "rounds: $ended, aborts or non-zero exits: $aborts, hung: $hung, incomplete settings files: $incomplete," \
     "temporary files left: $strays, next start not main: $notmain"
[ $((aborts + hung + incomplete + strays + notmain)) -eq 0 ]
