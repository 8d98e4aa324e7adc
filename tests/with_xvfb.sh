#!/usr/bin/env bash
# with_xvfb.sh [-s "server arguments"] CMD...: runs CMD with DISPLAY on a
# private Xvfb and in a D-Bus session of its own, as a desktop gives every
# program, and stops both afterwards: whatever the tests are started from (a
# desktop, a terminal over ssh, a container), they meet the same plumbing. The
# server picks a free display
# number itself (-displayfd), so any number of these can start at once, beside
# any other X servers, without two of them taking the same number.
set -euo pipefail
server_args="-screen 0 1280x1024x24"
if [ "${1:-}" = "-s" ]; then
  server_args=$2
  shift 2
fi
dir=$(mktemp -d)
mkfifo "$dir/display"
# shellcheck disable=SC2086  # the server arguments are words
Xvfb -displayfd 3 -nolisten tcp $server_args 3>"$dir/display" >"$dir/log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
# The server writes its display number once it takes connections; if it
# exits first, the pipe closes and the read ends empty.
display=
read -r -t 30 display <"$dir/display" || true
if [ -z "$display" ]; then
  echo "Xvfb gave no display number:" >&2
  cat "$dir/log" >&2
  exit 1
fi
DISPLAY=":$display" dbus-run-session -- "$@"
