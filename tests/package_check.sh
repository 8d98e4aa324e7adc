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
for needed in libqt6widgets6 libcanberra0 fonts-ipafont-gothic qt6-qpa-plugins qt6-wayland qt6-translations-l10n; do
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
for path in ./usr/share/doc/vantorel/copyright ./usr/share/doc/vantorel/changelog.Debian.gz \
            ./usr/share/man/man1/vantorel.1.gz ./usr/share/man/ja/man1/vantorel.1.gz \
            ./usr/share/vantorel/vantorel.html ./usr/share/vantorel/docs/screenshot.png \
            "./usr/share/metainfo/$id.metainfo.xml"; do
  grep -q " $path\$" <<<"$contents" || { echo "the package lacks $path" >&2; exit 1; }
done

# Debian's own checker: no error and no warning. Lintian 2.122 passes any
# AppStream warning on as appstream-metadata-validation-failed; that tag stands
# only where AppStream's own report holds nothing but what appstream_check.sh
# tolerates.
if command -v lintian >/dev/null; then
  report=$(lintian --allow-root --tag-display-limit 0 "$deb" 2>&1 || true)
  problems=$(grep -E '^[EW]: ' <<<"$report" || true)
  if grep -q '^W: vantorel: appstream-metadata-validation-failed' <<<"$problems"; then
    dpkg-deb -x "$deb" "$out/contents"
    if "$(dirname "$0")/appstream_check.sh" "$out/contents/usr/share/metainfo/$id.metainfo.xml"; then
      problems=$(grep -v '^W: vantorel: appstream-metadata-validation-failed' <<<"$problems" || true)
    fi
  fi
  if [ -n "$problems" ]; then
    echo "$problems" >&2
    echo "lintian reports errors or warnings" >&2
    exit 1
  fi
fi
echo "$(basename "$deb"): Depends: $depends"
