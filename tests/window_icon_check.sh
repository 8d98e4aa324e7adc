#!/usr/bin/env bash
# Starts the program on a virtual X server and checks the icon sizes its main
# window hands the desktop (_NET_WM_ICON), for task bars and switchers.
#
#   with_xvfb.sh window_icon_check.sh <program>
set -euo pipefail
program=$1
said=$(mktemp)
QT_QPA_PLATFORM=xcb "$program" 2>"$said" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; rm -f "$said"' EXIT

sizes=
started=$SECONDS
# A sanitized build starts slowly on a busy machine: up to three minutes, as
# long as the program runs.
while [ $((SECONDS - started)) -lt 180 ]; do
  for window in $(xwininfo -root -tree | awk '/"Vantorel"/ { print $1 }'); do
    sizes=$(xprop -len 4000000 -id "$window" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | tr -dc '0-9x \n' || true)
    [ -n "$sizes" ] && break 2
  done
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended before its window showed an icon:" >&2
    cat "$said" >&2
    exit 1
  fi
  sleep 0.1
done
[ -n "$sizes" ] || { echo "no window icon after $((SECONDS - started)) s; the program said:" >&2; cat "$said" >&2; }
echo "_NET_WM_ICON:" $sizes
for size in 16 24 32 48 64 128 256; do
  grep -q "^ *$size x $size$" <<<"$sizes" || { echo "the window icon lacks $size x $size" >&2; exit 1; }
done
