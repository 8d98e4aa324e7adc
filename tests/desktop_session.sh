#!/usr/bin/env bash
# desktop_session.sh CMD...: runs CMD as on a desktop with a screen reader's
# plumbing in place: its own X server, a window manager (openbox), a D-Bus
# session with the accessibility bus, and Qt's accessibility bridge switched on
# as it is whenever that bus is up (GNOME keeps it up at all times).
# Exits with CMD's status; stops everything it started.
set -u
if [ -z "${DESKTOP_SESSION_INNER:-}" ]; then
    export DESKTOP_SESSION_INNER=1
    exec "$(dirname "$0")/with_xvfb.sh" dbus-run-session -- "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
# A window mapped while the window manager is still taking over the screen can
# stay unmapped; wait until it announces itself on the root window.
openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm" 2>/dev/null || { echo "openbox did not start" >&2; exit 1; }
    sleep 0.05
done
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
# The accessibility bus answers once its launcher has it up.
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
"$@"
rc=$?
kill "$wm" "$bus" 2>/dev/null
wait "$wm" "$bus" 2>/dev/null
rm -rf "$XDG_RUNTIME_DIR"
exit $rc
