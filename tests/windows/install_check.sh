#!/usr/bin/env bash
# install_check.sh SETUP.EXE WINDOW_STYLES.EXE: the installer as a user
# meets it, in the Wine prefix wine_session.sh made, on a display with a
# window manager: installed silently for the current user, and again over
# itself; the program started from where it was installed and given the
# worked example with the keyboard alone, its results copied with Ctrl+C and
# compared, both windows' frames read as Windows holds them; then uninstalled
# silently, leaving nothing, its temporary folder included.
set -euo pipefail
setup=$1
window_styles=$2
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
unix_path() { winepath -u "$(wine cmd /c "echo $1" 2>/dev/null | tr -d '\r')" 2>/dev/null; }

wine "$setup" /S
wineserver --wait
# Over an installed Vantorel, the same version: replaced cleanly.
wine "$setup" /S
wineserver --wait
installed=$(unix_path '%LOCALAPPDATA%')/Programs/Vantorel
shortcut="$(unix_path '%APPDATA%')/Microsoft/Windows/Start Menu/Programs/Vantorel.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantorel'
for file in bin/vantorel.exe share/vantorel/vantorel.html share/vantorel/docs/screenshot.png uninstall.exe; do
  [ -e "$installed/$file" ] || fail "not installed: $file"
done
[ -e "$shortcut" ] || fail "no Start menu entry"
wine reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "not listed among the installed programs"
wine reg query "$key" /v EstimatedSize 2>/dev/null | grep -q 'REG_DWORD' || fail "the uninstall entry has no size"
temporary=$(unix_path '%TEMP%')
before_uninstall=$(ls -A "$temporary" 2>/dev/null | grep '^~nsu' || true)

openbox >/dev/null 2>&1 &
window_manager=$!
wine "$installed/bin/vantorel.exe" >/dev/null 2>&1 &
program=$!
# xdotool's search fails when a window it walks goes away meanwhile (Wine
# makes and drops helper windows as it starts): it is asked again.
window=$(timeout 120 bash -c "until xdotool search --sync --onlyvisible --name '^Vantorel\$' 2>/dev/null; do :; done" \
  | head -n 1) || true
if [ -z "$window" ]; then
  fail "the installed program showed no window"
else
  xdotool windowactivate --sync "$window"
  # The focus starts on 消去; Tab goes through the six fields, 終了 and 実行.
  xdotool key --delay 50 Tab
  for value in 1000000 1 "" 5 120 110; do
    [ -n "$value" ] && xdotool type --delay 50 "$value"
    xdotool key --delay 50 Tab
  done
  xdotool key --delay 50 Tab space ctrl+c
  expected=$'外貨に転換 開始時\t8,333\tドル\n外貨に転換 終了時\t8,750\tドル\n円に転換\t962,500\t円\n運用差益\t-37,500\t円\n実質利回り\t-3.75\t％'
  # Wine hands the Windows clipboard to X once the program has set it; each
  # read asks the clipboard's owner and waits for its answer.
  copied() { xclip -o -selection clipboard 2>/dev/null | tr -d '\r' | tail -n 5; }
  export -f copied
  if ! EXPECTED=$expected timeout 20 bash -c 'until [ "$(copied)" = "$EXPECTED" ]; do :; done'; then
    fail "the results copied were not the worked example's: $(copied)"
  fi
  # A fixed frame, as Windows draws it: no sizing border, no maximize box;
  # the version window (the menu's one item) has no minimize box either.
  frame=$(wine "$window_styles" Vantorel 2>/dev/null | tr -d '\r')
  [ "$frame" = "sizing=0 maximize=0 minimize=1" ] || fail "the main window's frame: $frame"
  xdotool key --delay 100 F10 Return
  frame=$(timeout 30 bash -c "until wine '$window_styles' バージョン情報 2>/dev/null; do sleep 0.5; done" | tr -d '\r')
  [ "$frame" = "sizing=0 maximize=0 minimize=0" ] || fail "the version window's frame: $frame"
  xdotool key --delay 100 Escape
  [ -n "${VANTOREL_SCREENSHOT:-}" ] && xwd -root -silent >"$VANTOREL_SCREENSHOT"
fi
kill "$program" 2>/dev/null || true
wineserver --kill 2>/dev/null || true
kill "$window_manager" 2>/dev/null || true

# The uninstaller runs a copy of itself from the temporary folder.
wine "$installed/uninstall.exe" /S
wineserver --wait
[ ! -e "$installed" ] || fail "left behind: $(find "$installed" | head -n 5)"
left_behind() { comm -13 <(echo "$before_uninstall") <(ls -A "$temporary" 2>/dev/null | grep '^~nsu' || true); }
export -f left_behind
export temporary before_uninstall
timeout 20 bash -c 'until [ -z "$(left_behind)" ]; do sleep 0.5; done' \
  || fail "the uninstaller left its temporary folder: $(left_behind)"
[ ! -e "$shortcut" ] || fail "the Start menu entry was left"
wine reg query "$key" >/dev/null 2>&1 && fail "still listed among the installed programs"
# Nothing for the desktop outside Wine: no menu entries, no icons.
made=$(find "$HOME" \( -name '*.desktop' -o -path '*/icons/*' -o -name '*.menu' \) 2>/dev/null | head -n 5)
[ -z "$made" ] || fail "desktop entries or icons made in the home folder: $made"
exit $failed
