#!/usr/bin/env bash
# Start-up counted in instructions, which do not depend on how busy the
# machine is: Vantorel against the one-label Qt program, each run under
# valgrind's callgrind on a private Xvfb and D-Bus session, from exec to its
# first window mapped, then three seconds of its idle event loop. Prints each
# total and the ratio. Not a test: the figure goes in the README.
#
#   bench/startup_instructions.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
for exe in bench/one_label app/vantorel; do
  [ -x "$build/$exe" ] || { echo "build $build/$exe first" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/count.sh" <<'SCRIPT'
set -euo pipefail
count() {  # name, program, window title
  valgrind --tool=callgrind --callgrind-out-file="$WORK/$1.out" "$2" >/dev/null 2>"$WORK/$1.log" &
  local pid=$!
  timeout 120 bash -c "until xdotool search --sync --onlyvisible --name '$3' >/dev/null 2>&1; do :; done"
  sleep 3  # the idle loop the count covers, not a wait for anything
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
  sed -n 's/^summary: //p' "$WORK/$1.out"
}
label=$(count one_label "$BUILD/bench/one_label" 'one_label')
vantorel=$(count vantorel "$BUILD/app/vantorel" '^Vantorel$')
printf 'one-label Qt program  %12d instructions\n' "$label"
printf 'Vantorel              %12d instructions\n' "$vantorel"
awk -v v="$vantorel" -v l="$label" 'BEGIN { printf "Vantorel / one label  %12.2fx\n", v / l }'
SCRIPT
WORK=$work BUILD=$build QT_QPA_PLATFORM=xcb tests/with_xvfb.sh dbus-run-session -- bash "$work/count.sh"
