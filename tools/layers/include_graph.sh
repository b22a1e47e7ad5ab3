#!/bin/bash
# include_graph.sh -- the include graph between the game's folders, and a check that every
# arrow points down the layers: programs > game > render, ui > core > levelformat, platform.
#
#   tools/layers/include_graph.sh [REPO]
#
# Prints one line per arrow (FROM -> TO, how many includes) and exits 1 when one points up or
# sideways between render and ui. The programs are the files that start the game: the real
# one's main; the simulator's folder, sim/, is not among the folders read. The level format stands on nothing of the game's:
# it includes neither the platform nor anything above it.
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"

layer() {
    case "$1" in
        program) echo 5 ;;
        game) echo 4 ;;
        render | ui) echo 3 ;;
        core) echo 2 ;;
        levelformat) echo 1 ;;
        platform*) echo 0 ;;
        *) echo -1 ;;
    esac
}

folder_of() {
    case "$1" in
        platform/sdl/main.cpp) echo program ;;
        *) dirname "$1" ;;
    esac
}

bad=0
edges=$(
    for file in $(find levelformat core render ui game platform -name '*.h' -o -name '*.cpp' | sort); do
        from=$(folder_of "$file")
        grep -oE '^#include "[^"]+"' "$file" | sed -E 's/#include "(.*)"/\1/' | while read -r included; do
            to=$(folder_of "$included")
            [ "$from" = "$to" ] || echo "$from -> $to"
        done
    done | sort | uniq -c | sort -k2
)
while read -r count from arrow to; do
    [ -n "$from" ] || continue
    mark=""
    lf=$(layer "$from")
    lt=$(layer "$to")
    if [ "$lt" -gt "$lf" ] || { [ "$lt" -eq "$lf" ] && [ "$lf" -ne 0 ]; }; then
        mark="   <-- points up"
        bad=1
    elif [ "$from" = levelformat ] && [ "$lt" -eq 0 ]; then
        mark="   <-- the level format needs no platform"
        bad=1
    fi
    printf '%-14s -> %-14s %3d%s\n' "$from" "$to" "$count" "$mark"
done <<<"$edges"
exit $bad
