#!/usr/bin/env bash
# Installs into a temporary prefix and checks that the desktop entry's program
# and icon are where it says, and that the entry is valid.
#
#   install_check.sh <build-dir> <desktop-id>
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/$id.desktop"
desktop-file-validate "$entry"

exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$prefix/bin/$exec_name" ] || { echo "Exec=$exec_name is not installed in bin" >&2; exit 1; }
for size in 32x32 48x48 64x64 128x128; do
  png="$prefix/share/icons/hicolor/$size/apps/$icon_name.png"
  [ -f "$png" ] || { echo "missing $png" >&2; exit 1; }
  file "$png" | grep -q "${size/x/ x }," || { echo "$png is not $size" >&2; exit 1; }
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" ] || { echo "missing scalable icon" >&2; exit 1; }
echo "installed: bin/$exec_name, $id.desktop, icons for $icon_name"
