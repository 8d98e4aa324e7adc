#!/usr/bin/env bash
# Validates AppStream metadata as strictly as appstreamcli can, on AppStream
# 0.16 (Debian 12) and 1.0 (Debian 13) alike.
#
#   appstream_check.sh <metainfo file>
#
# A record that names no home page is what a build without one truthfully
# gives: AppStream 1.0 warns url-homepage-missing for it (0.16 knows no such
# tag), and that one warning alone is tolerated there. Anything else fails, and
# a record that names a home page must pass whole.
set -euo pipefail
metainfo=$1
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) && exit 0
problems=$(grep -E '^[EW]: ' <<<"$report" || true)
if ! grep -q '<url type="homepage">' "$metainfo" && [ "$(wc -l <<<"$problems")" -eq 1 ] \
   && grep -qE '^W: [^ ]+: url-homepage-missing$' <<<"$problems"; then
  exit 0
fi
echo "$report" >&2
exit 1
