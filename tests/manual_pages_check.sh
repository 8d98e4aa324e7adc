#!/usr/bin/env bash
# Both manual pages format without a single warning from man, at the width of
# an ordinary terminal, in a plain locale and (where one is set up) a
# Japanese one.
#   manual_pages_check.sh <build dir>
set -euo pipefail
status=0
locales=(C.UTF-8)
locale -a 2>/dev/null | grep -qi '^ja_JP.utf-\?8$' && locales+=(ja_JP.UTF-8)
for page in "$1"/packaging/vantorel.1 "$1"/packaging/vantorel.ja.1; do
  for locale in "${locales[@]}"; do
    warnings=$(LANG=$locale LC_ALL= MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || true)
    if [ -n "$warnings" ]; then
      echo "$page ($locale):" >&2
      echo "$warnings" >&2
      status=1
    fi
  done
done
exit $status
