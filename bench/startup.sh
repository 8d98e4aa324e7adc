#!/usr/bin/env bash
# Start-up, watched from outside: Vantorel against a one-label Qt program,
# each started as its own process in turn on a private Xvfb and D-Bus session,
# from exec to the window mapped and painted, and peak memory one second
# later. Prints the medians and the ratios. The one-label program runs twice:
# as small as its label, and in a window of Vantorel's size, which shows how
# much of the difference is the size of the window alone.
#
#   bench/startup.sh [build-dir] [runs]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-21}
for exe in bench/startup_watch bench/one_label bench/one_label_window_size app/vantorel; do
  [ -x "$build/$exe" ] || { echo "build $build/$exe first" >&2; exit 1; }
done

export QT_QPA_PLATFORM=xcb
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

"$(dirname "$0")/../tests/with_xvfb.sh" dbus-run-session -- \
  "$build/bench/startup_watch" "$runs" "one label=$build/bench/one_label" \
  "one label, Vantorel's size=$build/bench/one_label_window_size" "Vantorel=$build/app/vantorel"
