#!/usr/bin/env bash
# installer_test.sh -- the NSIS installer (make windows puts it in dist/) in a wine folder of its
# own: a silent install puts the game under Program Files with the licence, the credits, a
# Start-menu entry and an uninstaller that Windows lists; the installed game starts; the
# uninstaller removes it again.
#   installer_test.sh SETUP.exe    (QUARVEX_WINE names wine)
set -euo pipefail
setup=$1
wine=${QUARVEX_WINE:-wine}
[ -f "$setup" ] || { echo "FAIL: no installer at $setup (make windows makes it)"; exit 1; }
export WINEPREFIX
WINEPREFIX=$(mktemp -d)
export WINEDEBUG=-all
cleanup() { wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

wineboot --init >/dev/null 2>&1 || true
"$wine" "$setup" /S || fail "the silent install failed"
folder="$WINEPREFIX/drive_c/Program Files/Quarvex"
for file in quarvex.exe quarvex-levels.exe LICENSE CREDITS.md README.txt Uninstall.exe; do
  [ -f "$folder/$file" ] || fail "the install has no $file: $(ls "$folder" 2>&1)"
done
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quarvex 1.0"
[ -f "$menu/Quarvex.lnk" ] || fail "no Start-menu entry in $menu"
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
