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
. "$(dirname "$0")/drive_program.sh"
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
window=$(shown_window Vantorel)
if [ -z "$window" ]; then
  fail "the installed program showed no window"
else
  run_worked_example "$window" || fail "the results copied were not the worked example's: $(copied_results)"
  # A fixed frame, as Windows draws it: no sizing border, no maximize box;
  # the version window (the menu's one item) has no minimize box either.
  frame=$(wine "$window_styles" Vantorel 2>/dev/null | tr -d '\r')
  [ "$frame" = "sizing=0 maximize=0 minimize=1" ] || fail "the main window's frame: $frame"
  xdotool key --delay 100 F10 Return
  if [ -z "$(shown_window バージョン情報)" ]; then
    fail "the version window did not open"
  else
    frame=$(wine "$window_styles" バージョン情報 2>/dev/null | tr -d '\r')
    [ "$frame" = "sizing=0 maximize=0 minimize=0" ] || fail "the version window's frame: $frame"
  fi
  xdotool key --delay 100 Escape
  [ -n "${VANTOREL_SCREENSHOT:-}" ] && xwd -root -silent >"$VANTOREL_SCREENSHOT"
fi
kill "$program" 2>/dev/null || true
wineserver --kill 2>/dev/null || true
kill "$window_manager" 2>/dev/null || true

# The uninstaller runs a copy of itself from the temporary folder, and leaves
# a command behind it that removes that folder; wineserver --wait returns
# once every Wine process has ended, that command's included.
wine "$installed/uninstall.exe" /S
wineserver --wait
[ ! -e "$installed" ] || fail "left behind: $(find "$installed" | head -n 5)"
left_behind=$(comm -13 <(echo "$before_uninstall") <(ls -A "$temporary" 2>/dev/null | grep '^~nsu' || true))
[ -z "$left_behind" ] || fail "the uninstaller left its temporary folder: $left_behind"
[ ! -e "$shortcut" ] || fail "the Start menu entry was left"
wine reg query "$key" >/dev/null 2>&1 && fail "still listed among the installed programs"
# Nothing for the desktop outside Wine: no menu entries, no icons.
made=$(find "$HOME" \( -name '*.desktop' -o -path '*/icons/*' -o -name '*.menu' \) 2>/dev/null | head -n 5)
[ -z "$made" ] || fail "desktop entries or icons made in the home folder: $made"
exit $failed
