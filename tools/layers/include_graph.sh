#!/bin/bash
# include_graph.sh -- the include graph between the project's folders, and a check of every arrow
# against what its folder may include.
#
#   tools/layers/include_graph.sh [REPO]
#
# Prints one line per arrow (FROM -> TO, how many includes) and exits 1 when one is not allowed.
#
# The game's layers point down: game > render, ui > core > levelformat, platform. Render and ui do
# not include each other; the level format stands on nothing of the game's, the platform neither,
# so that every tool can link it; and the game sees the platform only through its headers
# (platform/*.h), never one of its folders.
#
# The platform's folders: common/ (and posix_on_windows/, the POSIX names of the Windows build) stand on the
# platform's headers only; the two platforms, sdl/ and sim/, on those and common/, never on each
# other.
#
# The programs stand above all of that, and nothing below them includes one: the simulator
# (sim/), each tool (tools/NAME, with its subfolders), the tests (tests/, with theirs), and every
# other file named main.cpp, which starts a program in its platform's folder (the real game's).
# The simulator includes the game and the scripted platform; a tool includes the game, the
# platform, the simulator and the tools that others build on (the level solver and the level
# tool), never a test; the tests include anything.
set -euo pipefail -o noglob  # the rules' patterns are matched, never expanded to file names
cd "${1:-$(dirname "$0")/../..}"

game_and_platform="game render ui core levelformat platform platform/*"
tool_libraries="tools/level_solver tools/levels"

# The folders that FOLDER may include, besides itself, as patterns.
may_include() {
    case "$1" in
        platform | levelformat) ;;
        platform/common | platform/posix_on_windows) echo platform ;;
        platform/sdl | platform/sim) echo platform platform/common ;;
        core) echo levelformat platform ;;
        render | ui) echo core levelformat platform ;;
        game) echo render ui core levelformat platform ;;
        sim) echo game render ui core levelformat platform platform/common platform/sim ;;
        */main.cpp) echo "$game_and_platform" ;;
        tools/*) echo "$game_and_platform sim $tool_libraries" ;;
        tests) echo '*' ;;
    esac
}

# The folder a file counts in: a tool's or the tests' subfolders count as theirs, and a main.cpp
# outside the programs' folders is a program of its own.
folder_of() {
    case "$1" in
        tests/*) echo tests ;;
        tools/*/*) echo "$1" | cut -d/ -f1-2 ;;
        sim/*) echo sim ;;
        main.cpp | */main.cpp) echo "$1" ;;
        *) dirname "$1" ;;
    esac
}

allowed() {
    local pattern
    for pattern in $(may_include "$1"); do
        # shellcheck disable=SC2053  # the pattern is meant as a pattern
        [[ "$2" == $pattern ]] && return 0
    done
    return 1
}

files=$(find levelformat core render ui game platform sim tools tests \
    \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) | sort)

# The file an include of FILE names: beside FILE, else from the top of the project, else (a
# folder the build adds to the include path) the one file whose path ends in it, preferring one of
# FILE's own folder. Empty when there is none.
resolve() {
    local file=$1 included=$2 found
    if [ -f "$(dirname "$file")/$included" ]; then
        realpath -m --relative-to=. "$(dirname "$file")/$included"
    elif [ -f "$included" ]; then
        echo "$included"
    else
        found=$(awk -v end="/$included" 'substr($0, length($0) - length(end) + 1) == end' <<<"$files")
        if [ "$(grep -c . <<<"$found")" -gt 1 ]; then
            found=$(while read -r candidate; do
                [ "$(folder_of "$candidate")" != "$(folder_of "$file")" ] || echo "$candidate"
            done <<<"$found")
        fi
        [ "$(grep -c . <<<"$found")" -ne 1 ] || echo "$found"
    fi
}

bad=0
edges=$(
    while read -r file; do
        from=$(folder_of "$file")
        { grep -oE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$file" || true; } |
            sed -E 's/.*"(.*)"/\1/' | while read -r included; do
            path=$(resolve "$file" "$included")
            if [ -z "$path" ]; then
                echo "$from -> (not-found:$included)"
                continue
            fi
            to=$(folder_of "$path")
            [ "$from" = "$to" ] || echo "$from -> $to"
        done
    done <<<"$files" | sort | uniq -c | sort -k2
)
while read -r count from arrow to; do
    [ -n "$from" ] || continue
    mark=""
    if [[ "$to" == "(not-found:"* ]]; then
        mark="   <-- no such file in the project"
        bad=1
    elif ! allowed "$from" "$to"; then
        mark="   <-- $from may include only: $(may_include "$from")"
        [ -n "$(may_include "$from")" ] || mark="   <-- $from includes nothing of the project's"
        bad=1
    fi
    printf '%-22s -> %-22s %3d%s\n' "$from" "$to" "$count" "$mark"
done <<<"$edges"
exit $bad
