#!/usr/bin/env bash
# Starts weston on a private socket and runs the given program against it as a
# Wayland client. Weston runs on its X11 backend inside the caller's X display
# (with_xvfb.sh in the tests): unlike the headless backend, that gives the session
# a seat with a keyboard and a pointer, as a desktop has.
#
#   with_xvfb.sh wayland_smoke.sh <program> [args...]
set -euo pipefail
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
socket=vantorel-smoke
# Told of every file made in the runtime folder, weston's socket among them,
# from before weston starts.
coproc made { exec inotifywait -q -m -e create --format %f "$runtime"; }
weston --backend=x11-backend.so --socket="$socket" --idle-time=0 --shell=desktop-shell.so \
  >"$runtime/weston.log" 2>&1 &
weston_pid=$!
trap 'kill "$weston_pid" "$made_PID" 2>/dev/null; wait "$weston_pid" 2>/dev/null; rm -rf "$runtime"' EXIT
if ! timeout 20 grep -m1 -qx "$socket" <&"${made[0]}"; then
  echo "weston did not start:" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@"
