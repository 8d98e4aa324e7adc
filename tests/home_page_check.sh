#!/usr/bin/env bash
# A packager's home page makes a complete record: configured with one, the
# AppStream metadata names it and validates with nothing tolerated.
#
#   home_page_check.sh <source dir>
set -euo pipefail
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
page=https://vantorel.example.org/
cmake -S "$1" -B "$build" -G Ninja -DVANTOREL_HOME_PAGE=$page \
  -DVANTOREL_BUILD_TESTS=OFF -DVANTOREL_BUILD_BENCH=OFF >/dev/null
metainfo=$(ls "$build"/packaging/*.metainfo.xml)
appstreamcli validate --no-net --pedantic "$metainfo"
grep -q "<url type=\"homepage\">$page</url>" "$metainfo" || { echo "the metainfo names no home page" >&2; exit 1; }
