#!/usr/bin/env bash
# uia_check.sh SETUP.EXE: what a Windows screen reader reads of the
# installed program, from outside it: the installer installed silently into a
# fresh Wine prefix, the worked example typed with the keyboard alone and run,
# then the program's UI Automation tree walked by uia_names.exe, a second
# Windows program built here from uia_names.cpp. Every control a user can
# reach (buttons, fields, the list, the menu item) must have a name, and each
# result box must carry its value and unit in its name.
#
# Needs Wine 10 or later (Debian 13's): Wine 8 hangs on every navigation. Run
# where ensure-packages windows-uia has installed what it needs.
set -euo pipefail
cd "$(dirname "$0")/../.."
setup=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
x86_64-w64-mingw32-g++-posix -std=c++20 -O1 -static -o "$work/uia_names.exe" tests/windows/uia_names.cpp \
  -lole32 -loleaut32 -luuid -lshell32
export WINEPREFIX=$work/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" \
  LANG=C.UTF-8 HOME=$work/home
mkdir -p "$HOME"

cat >"$work/session.sh" <<SCRIPT
set -euo pipefail
fail() { echo "FAIL: \$*" >&2; failed=1; }
failed=0
wine "$setup" /S
wineserver --wait
program=\$(winepath -u "\$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')")/Programs/Vantorel/bin/vantorel.exe
. "$PWD/tests/windows/drive_program.sh"
openbox >/dev/null 2>&1 &
wine "\$program" >/dev/null 2>&1 &
window=\$(shown_window Vantorel)
[ -n "\$window" ] || { echo "FAIL: the installed program showed no window" >&2; exit 1; }
# Once the clipboard holds the results, the run has gone through and the
# boxes hold their values: the tree is walked once.
run_worked_example "\$window" || fail "the results copied were not the worked example's: \$(copied_results)"
tree=$work/tree.txt
wine "$work/uia_names.exe" Vantorel 2>/dev/null | tr -d '\r' >"\$tree" || true
expected=("開始時 8,333 ドル" "終了時 8,750 ドル" "円に転換 962,500 円" "運用差益 -37,500 円" "実質利回り -3.75 ％")
for name in "\${expected[@]}"; do
  grep -qxF -- "\$name" <(cut -d' ' -f4- "\$tree") || fail "no element named \"\$name\""
done
# Buttons, fields, the list and the menu item: 50000, 50004, 50003, 50011.
unnamed=\$(awk '(\$2 == 50000 || \$2 == 50004 || \$2 == 50003 || \$2 == 50011) && NF < 4' "\$tree")
[ -z "\$unnamed" ] || fail "controls without a name: \$unnamed"
reached=\$(awk '\$2 == 50000 || \$2 == 50004 || \$2 == 50003 || \$2 == 50011' "\$tree" | wc -l)
[ "\$reached" -eq 11 ] || fail "\$reached of the 11 controls a user reaches are in the tree"
[ "\$failed" -eq 0 ] || cat "\$tree" >&2
echo "== UI Automation: \$reached controls named, the five results with their values"
wineserver --kill 2>/dev/null || true
exit \$failed
SCRIPT
tests/with_xvfb.sh tests/windows/wine_session.sh bash "$work/session.sh"
