#!/usr/bin/env bash
# pe_check.sh -- each Windows program is PE32+ for x86-64 and imports no DLL beyond Windows' own:
# SDL2, SDL2_mixer, libpng, zlib and the C++ runtime are all inside the .exe.
#   pe_check.sh OBJDUMP PROGRAM.exe...
set -euo pipefail
objdump=$1
shift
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
  echo "$(basename "$program"): $(stat -c %s "$program") bytes, imports $(echo $imports)"
done
exit $status
