#!/usr/bin/env bash
# Builds the .deb and checks what it declares and holds.
#
#   package_check.sh <build-dir> <desktop-id>
set -euo pipefail
build=$1
id=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$build" && cpack -B "$out" >/dev/null)
deb=$(ls "$out"/vantorel_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
for needed in libqt6widgets6 libcanberra0 fonts-ipafont-gothic qt6-qpa-plugins qt6-translations-l10n; do
  grep -q "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends" >&2; exit 1; }
done
for wanted in xdg-utils libcanberra-pulse; do
  grep -q "$wanted" <<<"$recommends" || { echo "Recommends lacks $wanted" >&2; exit 1; }
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/vantorel "./usr/share/applications/$id.desktop" \
            "./usr/share/icons/hicolor/scalable/apps/$id.svg"; do
  grep -q " $path\$" <<<"$contents" || { echo "the package lacks $path" >&2; exit 1; }
done
echo "$(basename "$deb"): Depends: $depends"
