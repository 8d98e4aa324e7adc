#!/usr/bin/env bash
# Installs into a temporary prefix and checks that the desktop entry's program
# and icons are where it says, that the entry and the AppStream metadata are
# valid, and that a software centre's composer makes a component of them.
#
#   install_check.sh <build-dir> <desktop-id>
set -euo pipefail
build=$1
id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/usr
cmake --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/$id.desktop"
desktop-file-validate "$entry"

exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$prefix/bin/$exec_name" ] || { echo "Exec=$exec_name is not installed in bin" >&2; exit 1; }
for size in 16x16 24x24 32x32 48x48 64x64 128x128 256x256; do
  png="$prefix/share/icons/hicolor/$size/apps/$icon_name.png"
  [ -f "$png" ] || { echo "missing $png" >&2; exit 1; }
  file "$png" | grep -q "${size/x/ x }," || { echo "$png is not $size" >&2; exit 1; }
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" ] || { echo "missing scalable icon" >&2; exit 1; }
[ -f "$prefix/share/man/man1/$exec_name.1.gz" ] || { echo "missing the manual page" >&2; exit 1; }
gzip -t "$prefix/share/man/man1/$exec_name.1.gz"
gzip -t "$prefix/share/man/ja/man1/$exec_name.1.gz" || { echo "missing the Japanese manual page" >&2; exit 1; }
# The page the version window's link opens, where the program looks for it
# (share/vantorel beside its bin), with the picture it shows.
page="$prefix/bin/../share/vantorel/vantorel.html"
grep -q '<title>Vantorel</title>' "$page" || { echo "missing the documentation page" >&2; exit 1; }
grep -q '<table>' "$page" || { echo "the documentation page lost its tables" >&2; exit 1; }
file "$prefix/share/vantorel/docs/screenshot.png" | grep -q 'PNG image' || { echo "missing the page's screenshot" >&2; exit 1; }

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
"$(dirname "$0")/appstream_check.sh" "$metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
  || { echo "the metainfo does not launch $id.desktop" >&2; exit 1; }
if [ -x /usr/libexec/appstreamcli-compose ]; then
  out=$(mktemp -d)
  appstreamcli compose --no-color --origin=vantorel --result-root="$out" "$root" >/dev/null
  zcat "$out/usr/share/swcatalog/xml/vantorel.xml.gz" | grep -q "<id>$id</id>" \
    || { echo "appstreamcli compose made no component for $id" >&2; rm -rf "$out"; exit 1; }
  rm -rf "$out"
fi
echo "installed: bin/$exec_name, $id.desktop, icons for $icon_name, metainfo, manual page"
