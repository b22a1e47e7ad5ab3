#!/usr/bin/env bash
# pe_check.sh -- each Windows program is PE32+ for x86-64 and imports no DLL beyond Windows' own:
# SDL2, SDL2_mixer, libpng, zlib and the C++ runtime are all inside the .exe. The game and the
# level tool also carry the icon and a version resource.
#   pe_check.sh OBJDUMP ICON.ico PROGRAM.exe...
set -euo pipefail
objdump=$1
icon=$2
shift 2
# Windows' own libraries, as the programs name them (names compared in lower case).
own="advapi32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll
setupapi.dll shell32.dll user32.dll version.dll winmm.dll"
status=0
for program in "$@"; do
  headers=$("$objdump" -p "$program")
  grep -q "^Magic.*PE32+" <<<"$headers" || { echo "FAIL: $program is not PE32+"; status=1; }
  "$objdump" -f "$program" | grep -q "architecture: i386:x86-64" || { echo "FAIL: $program is not x86-64"; status=1; }
  imports=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z' | sort -u)
  for dll in $imports; do
    grep -qw "$dll" <<<"$own" || { echo "FAIL: $program imports $dll"; status=1; }
  done
  # The game and the level tool carry the icon and the version 1.0 as resources.
  if [ "$(basename "$program")" != quarvex-sim.exe ]; then
    rsrc=$("$objdump" -h "$program" | awk '$2 == ".rsrc" { print $3 }')
    [ $((16#${rsrc:-0})) -ge "$(stat -c %s "$icon")" ] || { echo "FAIL: $program has no icon resource"; status=1; }
    texts=$(strings -el -n 3 "$program")  # UTF-16 texts, "1.0" among them
    grep -qx "ProductVersion" <<<"$texts" && grep -qx "1\.0" <<<"$texts" ||
      { echo "FAIL: $program has no version resource 1.0"; status=1; }
  fi
  echo "$(basename "$program"): $(stat -c %s "$program") bytes, imports $(echo $imports)"
done
exit $status
