#!/usr/bin/env bash
# With a desktop there, a start that fails for another reason says what Qt
# said, not that there is no desktop: here a platform plugin that does not
# exist, named on a live X server (with_xvfb.sh gives one).
#
#   with_xvfb.sh startup_reason_check.sh <program>
set -uo pipefail
program=$1
sentence="Vantorel needs a graphical desktop (X11 or Wayland) to run."
output=$(env LANG=C.UTF-8 QT_QPA_PLATFORM=nosuchplugin timeout 60 "$program" 2>&1)
status=$?
if [ "$status" -ne 1 ] || ! grep -q nosuchplugin <<<"$output" || grep -qF "$sentence" <<<"$output"; then
  echo "FAIL: status $status, said:" >&2
  echo "$output" >&2
  exit 1
fi
