#!/usr/bin/env bash
# standard_input_test.sh -- quarvex-levels.exe under wine reads "-" as the bytes it holds: a 0x1A
# byte, which ends a text read on Windows, is refused as binary there as in the same file by name.
# usage: standard_input_test.sh WINE QUARVEX_LEVELS_EXE
set -uo pipefail
wine=$1 levels=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf '#####\r\n#@$.#\r\n\032####\r\n#####\r\n' >level.txt
"$wine" "$levels" export - <level.txt >out.txt 2>err.txt
status=$?
if [ "$status" -ne 2 ] || ! grep -q '^(standard input):3: column 1 holds the byte 0x1A: binary data, not text' err.txt; then
    echo "FAIL: export - exited $status"
    cat out.txt err.txt
    exit 1
fi
# Line ends reach it as they are: a level in CR LF lines reads the same from a pipe.
printf '#####\r\n#@$.#\r\n#####\r\n' | "$wine" "$levels" export - >out.txt 2>err.txt
if [ "$(tr -d '\r' <out.txt)" != "$(printf '#####\n#@$.#\n#####')" ]; then
    echo "FAIL: a level on standard input exported as:"
    cat out.txt err.txt
    exit 1
fi
echo "ok: standard input read as bytes"
