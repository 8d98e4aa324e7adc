#!/usr/bin/env bash
# resources_check.sh VANTOREL.EXE [SETUP.EXE]: what Explorer's Properties and
# Task Manager show of the program, read from the .exe itself: its version
# strings, which Windows keeps in UTF-16, and Qt's Japanese texts; and, given
# the installer, that its manifest asks for the screen's own DPI.
set -euo pipefail
failed=0
holds() {  # file, text, how it is encoded
  python3 -c 'import sys; sys.exit(0 if sys.argv[2].encode(sys.argv[3]) in open(sys.argv[1], "rb").read() else 1)' "$@"
}
for text in "Vantorel 外貨預金利回り計算" "Vantorel" "Copyright (c) 2026 Vantorel developers (MIT License)"; do
  holds "$1" "$text" utf-16-le || { echo "FAIL: the .exe's version resource lacks \"$text\"" >&2; failed=1; }
done
# Qt's own Japanese texts travel inside the program (as a Qt translation,
# which holds its texts in UTF-16 big-endian): the context menu's 元に戻す.
holds "$1" "元に戻す" utf-16-be || { echo "FAIL: the .exe carries no Japanese texts of Qt's" >&2; failed=1; }
if [ -n "${2:-}" ]; then
  holds "$2" "true</dpiAware>" utf-8 || { echo "FAIL: the installer is not DPI-aware" >&2; failed=1; }
fi
exit $failed
