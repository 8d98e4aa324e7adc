#!/usr/bin/env bash
# wine_session.sh CMD...: runs CMD with a Wine prefix ready for the Windows
# program, on the caller's X display (with_xvfb.sh gives one), and ends the
# prefix's Wine server afterwards. The prefix ($WINEPREFIX) is made on first
# use, with the design's face resolved as a Japanese Windows resolves it:
# ＭＳ Ｐゴシック and MS PGothic stand for IPAPGothic, which Debian has.
set -euo pipefail
: "${WINEPREFIX:?}"
if [ ! -e "$WINEPREFIX/.ready" ]; then
  wineboot --init >/dev/null 2>&1
  wineserver --wait
  for face in "ＭＳ Ｐゴシック" "MS PGothic"; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
      /v "$face" /t REG_SZ /d IPAPGothic /f >/dev/null 2>&1
  done
  wineserver --wait
  touch "$WINEPREFIX/.ready"
fi
status=0
"$@" || status=$?
wineserver --kill 2>/dev/null || true
exit $status
