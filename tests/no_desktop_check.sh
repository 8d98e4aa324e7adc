#!/usr/bin/env bash
# Started where there is no desktop to open, the program says so in one
# sentence, in the locale's language, and ends with status 1: no abort, no
# core dump, no page of Qt's plugin messages. A display that is named but not
# there counts as none.
#
#   no_desktop_check.sh <program>
set -uo pipefail
program=$1
english="Vantorel needs a graphical desktop (X11 or Wayland) to run."
japanese="Vantorel を使うには、グラフィカルなデスクトップ（X11 または Wayland）が必要です。"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
failed=0
# expected sentence | environment | arguments
while IFS='|' read -r expected environment arguments; do
  # shellcheck disable=SC2086  # the environment and arguments are words
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES -u LANG \
             XDG_RUNTIME_DIR="$runtime" $environment "$program" $arguments 2>&1)
  status=$?
  if [ "$status" -ne 1 ] || [ "$output" != "${!expected}" ]; then
    echo "FAIL [$environment $arguments]: status $status, said:" >&2
    echo "$output" >&2
    failed=1
  fi
done <<'ROWS'
english|LANG=C.UTF-8|
english||--help
english|LANG=en_GB.UTF-8|--version
japanese|LANG=ja_JP.UTF-8|
japanese|LC_ALL=ja_JP.UTF-8 LANG=C|--help
english|LC_MESSAGES=C LANG=ja_JP.UTF-8|
english|DISPLAY=:5999 LANG=C|
japanese|DISPLAY=:5999 LANG=ja_JP.UTF-8|
english|WAYLAND_DISPLAY=no-such-socket LANG=C|
english|XDG_RUNTIME_DIR=/nonexistent WAYLAND_DISPLAY=wayland-0 LANG=C|
ROWS
exit $failed
