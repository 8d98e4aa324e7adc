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
# Nothing in this session draws with OpenGL, so Mesa (whose software
# rasteriser picks its code by processor, and leaked under LeakSanitizer on
# some) is kept out: weston draws with pixman, and the client's EGL finds no
# driver (an empty vendor folder for glvnd), so Qt uses shared memory.
mkdir "$runtime/no-egl-vendors"
weston --backend=x11-backend.so --use-pixman --socket="$socket" --idle-time=0 --shell=desktop-shell.so \
  >"$runtime/weston.log" 2>&1 &
weston_pid=$!
trap 'kill "$weston_pid" "$made_PID" 2>/dev/null; wait "$weston_pid" 2>/dev/null; rm -rf "$runtime"' EXIT
if ! timeout 20 grep -m1 -qx "$socket" <&"${made[0]}"; then
  echo "weston did not start:" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi
__EGL_VENDOR_LIBRARY_DIRS=$runtime/no-egl-vendors WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@"
