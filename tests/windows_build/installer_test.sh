#!/usr/bin/env bash
# installer_test.sh -- the NSIS installer (make windows puts it in dist/) in a wine folder of its
# own: a silent install puts the game under Program Files with the licence, the credits, the
# Start-menu entries of the game and of the read-me and an uninstaller that Windows lists; the
# game's entry starts the installed game, as the Start menu does, on a virtual X display; the
# uninstaller removes it all again.
#   installer_test.sh SETUP.exe    (QUARVEX_WINE names wine; needs Xvfb and xdotool)
set -euo pipefail
setup=$1
wine=${QUARVEX_WINE:-wine}
[ -f "$setup" ] || { echo "FAIL: no installer at $setup (make windows makes it)"; exit 1; }
. "$(dirname "$0")/../e2e/window_lib.sh"
export WINEPREFIX=$workdir/wine
export WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true; cleanup' EXIT

# The display first: the wine folder's desktop stays on the display its first program found.
start_display
wineboot --init >/dev/null 2>&1 || true
"$wine" "$setup" /S || fail "the silent install failed"
folder="$WINEPREFIX/drive_c/Program Files/Quarvex"
for file in quarvex.exe quarvex-levels.exe LICENSE CREDITS.md README.txt Uninstall.exe; do
  [ -f "$folder/$file" ] || fail "the install has no $file: $(ls "$folder" 2>&1)"
done
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quarvex 1.0"
for entry in Quarvex.lnk "Quarvex read-me.lnk"; do
  [ -f "$menu/$entry" ] || fail "no Start-menu entry $entry in $menu: $(ls "$menu" 2>&1)"
done
# The entry names the installed game (the target's path is plain text in a shortcut)...
texts() { tr -c '[:print:]' '\n' <"$menu/$1" | grep -v '^$'; }
texts Quarvex.lnk | grep -qxF 'C:\Program Files\Quarvex\quarvex.exe' ||
  fail "the Start-menu entry names $(texts Quarvex.lnk | grep -i 'exe$' | head -n1), not the installed game"
texts "Quarvex read-me.lnk" | grep -qxF 'C:\Program Files\Quarvex\README.txt' ||
  fail "the read-me's entry names $(texts "Quarvex read-me.lnk" | grep -i 'txt$' | head -n1)"
# ...and starts it the way the Start menu does (the shell opens the entry): its window shows, and
# the frames it showed are in its frame report once Alt+F4 has closed it.
QUARVEX_FRAME_REPORT='C:\frames.txt' SDL_AUDIODRIVER=dummy \
  "$wine" start /wait 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Quarvex 1.0\Quarvex.lnk' ||
  fail "the shell could not start the Start-menu entry"
id=$(find_window)
[ "$(xdotool getwindowname "$id")" = " Quarvex 1.0" ] || fail "the window is titled '$(xdotool getwindowname "$id")'"
xdotool windowfocus --sync "$id" key alt+F4 || fail "the close request could not be sent"
wineserver -w
frames=$(grep -c '^frame ' "$WINEPREFIX/drive_c/frames.txt" 2>/dev/null || true)
[ "${frames:-0}" -gt 0 ] || fail "the game started from its entry showed no frame"
echo "started from the Start menu: $frames frames shown; installer $(stat -c %s "$setup") bytes," \
     "installed $(du -sb "$folder" | cut -f1) bytes"
"$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
  grep -q "DisplayName.*Quarvex 1.0" || fail "Windows does not list the uninstaller"
[ "$("$wine" "C:\\Program Files\\Quarvex\\quarvex.exe" --version | tr -d '\r')" = "quarvex 1.0" ] ||
  fail "the installed game does not start"
# The uninstaller runs on from a copy of itself and returns at once: wait for every program of
# this wine folder to end.
"$wine" "C:\\Program Files\\Quarvex\\Uninstall.exe" /S || fail "the uninstall failed"
wineserver -w
for file in quarvex.exe quarvex-levels.exe LICENSE CREDITS.md README.txt Uninstall.exe; do
  [ ! -e "$folder/$file" ] || fail "the uninstall left $file"
done
[ ! -e "$menu" ] || fail "the uninstall left the Start-menu entry"
echo "PASS: installed, started and uninstalled"
