#!/usr/bin/env bash
# Start-up under Wine, as a Windows user's first window comes: the installed
# Vantorel against a one-label Qt program built with the same Qt for Windows,
# each started in turn (Wine already running) on a private Xvfb, from exec to
# the window mapped and painted, and peak memory one second later, watched
# from the X server by the Debian build's startup_watch. Prints the medians
# and the ratios. Not a test: the figures go in the README.
#
#   bench/wine_startup.sh [debian-build-dir] [windows-build-dir] [runs]
#
# Needs scripts/windows to have built the installer (scripts/windows --build)
# and ./test or a build with the benchmarks for startup_watch.
set -euo pipefail
cd "$(dirname "$0")/.."
debian=$(realpath "${1:-build}")
windows=$(realpath "${2:-build-windows}")
runs=${3:-7}
watch=$debian/bench/startup_watch
label=$windows/bench/one_label.exe
setup=$(ls "$windows"/dist/vantorel-*-setup.exe | head -n 1)
for file in "$watch" "$label" "$setup"; do
  [ -e "$file" ] || { echo "build $file first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINEPREFIX=$work/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" \
  LANG=C.UTF-8 HOME=$work/home
mkdir -p "$HOME"
cat >"$work/measure.sh" <<SCRIPT
set -euo pipefail
tests/windows/wine_session.sh true
wine "$setup" /S
wineserver --wait
# Wine stays up between the starts, as it does on a desktop once any Windows
# program has run.
wineserver --persistent
wine cmd /c exit
program=\$(winepath -u "\$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')")/Programs/Vantorel/bin/vantorel.exe
printf '#!/bin/sh\nexec wine "%s"\n' "$label" >"$work/one_label"
printf '#!/bin/sh\nexec wine "%s"\n' "\$program" >"$work/vantorel"
chmod +x "$work/one_label" "$work/vantorel"
"$watch" "$runs" "one label=$work/one_label" "Vantorel=$work/vantorel"
wineserver --kill
SCRIPT
tests/with_xvfb.sh -s "-screen 0 1280x1024x24" bash "$work/measure.sh"
