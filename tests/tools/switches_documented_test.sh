#!/usr/bin/env bash
# switches_documented_test.sh -- every QUARVEX_* switch the real window reads is named in the README,
# in the manual page and in `quarvex --help`.
# usage: switches_documented_test.sh SOURCE_DIR
set -euo pipefail
src=$1
switches=$(grep -o 'QUARVEX_[A-Z][A-Z_]*' "$src/platform/sdl/options.cpp" | sort -u)
[ -n "$switches" ] || { echo "FAIL: no switches found in options.cpp" >&2; exit 1; }
missing=0
for s in $switches; do
    for doc in README.md platform/sdl/package/quarvex.6 platform/sdl/main.cpp; do
        grep -q "$s" "$src/$doc" || { echo "FAIL: $doc does not name $s" >&2; missing=1; }
    done
done
[ "$missing" = 0 ] && echo "ok: $(echo "$switches" | wc -w) switches, each named in all three"
exit "$missing"
