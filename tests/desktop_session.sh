#!/usr/bin/env bash
# desktop_session.sh CMD...: runs CMD as on a desktop with a screen reader's
# plumbing in place: its own X server and D-Bus session (with_xvfb.sh), a
# window manager (openbox), the accessibility bus, and Qt's accessibility
# bridge switched on as it is whenever that bus is up (GNOME keeps it up at
# all times).
# Exits with CMD's status; stops everything it started.
set -u
if [ -z "${DESKTOP_SESSION_INNER:-}" ]; then
    export DESKTOP_SESSION_INNER=1
    exec "$(dirname "$0")/with_xvfb.sh" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
# A window mapped while the window manager is still taking over the screen can
# stay unmapped; wait until it announces itself on the root window. xprop
# -spy prints the root window's properties, and each one again as it changes.
coproc spy { exec stdbuf -oL xprop -root -spy 2>/dev/null; }
openbox >/dev/null 2>&1 &
wm=$!
if ! timeout 20 grep -m1 -q '^_NET_SUPPORTING_WM_CHECK(WINDOW): window id' <&"${spy[0]}"; then
    echo "openbox did not start" >&2
    exit 1
fi
kill "$spy_PID" 2>/dev/null
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
# The accessibility bus answers once its launcher has taken its name.
timeout 20 gdbus wait --session org.a11y.Bus || { echo "the accessibility bus did not start" >&2; exit 1; }
"$@"
rc=$?
kill "$wm" "$bus" 2>/dev/null
wait "$wm" "$bus" 2>/dev/null
rm -rf "$XDG_RUNTIME_DIR"
exit $rc
