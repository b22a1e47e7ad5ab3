#!/usr/bin/env bash
# utf8_names_test.sh -- quarvex-levels.exe under wine with a name beyond ASCII and beyond the ANSI
# code page: the collection is found, and the levels it writes are named after it, whole.
# usage: utf8_names_test.sh WINE QUARVEX_LEVELS_EXE COLLECTION
set -euo pipefail
wine=$1 levels=$2 collection=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$collection" "$work/úloha-č.txt"
cd "$work"
status=0
"$wine" "$levels" import "úloha-č.txt" out >out.txt 2>err.txt || status=$?
if [ "$status" -ne 0 ] || [ ! -f "out/úloha-č-001.txt" ] || ! grep -qF 'wrote out\úloha-č-001.txt' out.txt; then
    echo "FAIL: status $status; written: $(ls out 2>/dev/null | tr '\n' ' ')"
    cat out.txt err.txt
    exit 1
fi
echo "ok: úloha-č.txt imported as $(ls out | tr '\n' ' ')"
