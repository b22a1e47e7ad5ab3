#!/usr/bin/env bash
# include_graph_test.sh -- the layer check on a small tree with one file in each of the project's
# folders: every arrow the rules allow passes, and each one they forbid fails the check, named.
# usage: include_graph_test.sh INCLUDE_GRAPH_SH
set -uo pipefail
CHECK=$1
work=$(mktemp -d /tmp/quarvex-include-graph-XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

files="levelformat/a.h core/a.h render/a.h ui/a.h game/a.h platform/platform.h platform/common/a.h
       platform/posix_on_windows/a.h platform/sim/a.h platform/sdl/a.h platform/sdl/main.cpp sim/a.h
       sim/main.cpp tools/soak/a.h tools/soak/src/b.h tools/levels/a.h tools/level_solver/a.h
       tools/bench/a.h platform/sdl/windows_program/a.cpp tests/a.h tests/e2e/a.h"

# check FROM INCLUDED: a fresh tree where FROM includes INCLUDED; the check's status and output.
check() {
    rm -rf "$work/tree"
    for f in $files; do
        mkdir -p "$work/tree/$(dirname "$f")"
        echo "// $f" >"$work/tree/$f"
    done
    case "$2" in
        '<'*) echo "#include $2" >>"$work/tree/$1" ;;  # a library's header
        *) echo "#include \"$2\"" >>"$work/tree/$1" ;;
    esac
    bash "$CHECK" "$work/tree" >"$work/out" 2>&1
}

# Allowed: down the game's layers, the platform's folders onto its headers and common/, the
# programs onto what is below them, a tool onto the simulator and the tools others build on, an
# include found beside the file, the tests onto anything, and each library where it is used.
while read -r from included; do
    check "$from" "$included" || fail "$from including $included was refused: $(grep '<--' "$work/out")"
done <<LIST
core/a.h levelformat/a.h
core/a.h platform/platform.h
render/a.h core/a.h
game/a.h ui/a.h
platform/common/a.h platform/platform.h
platform/posix_on_windows/a.h platform/platform.h
platform/sim/a.h platform/common/a.h
platform/sdl/a.h platform/common/a.h
platform/sdl/main.cpp game/a.h
platform/sdl/main.cpp platform/sdl/a.h
sim/a.h game/a.h
sim/a.h platform/sim/a.h
sim/main.cpp a.h
tools/soak/a.h sim/a.h
tools/soak/a.h tools/levels/a.h
tools/soak/a.h platform/sdl/a.h
tools/soak/a.h src/b.h
tools/levels/a.h level_solver/a.h
tests/a.h tools/soak/a.h
tests/e2e/a.h platform/sdl/main.cpp
core/a.h <vector>
core/a.h <stdint.h>
platform/sdl/a.h <SDL.h>
platform/sdl/a.h <windows.h>
platform/sdl/windows_program/a.cpp platform/sdl/a.h
platform/sdl/windows_program/a.cpp <SDL_syswm.h>
platform/sdl/a_linux.cpp <X11/extensions/Xfixes.h>
tools/bench/a.h <SDL.h>
tools/soak/a.h <png.h>
platform/common/a.h <png.h>
tests/a.h <SDL.h>
LIST
# Among them: an include the build finds through a folder of its own (tools/levels including the
# solver's header by its name), the tests' and a platform folder's subfolders counting as theirs,
# the standard headers (never drawn), and SDL where the window is: its platform and its benchmarks;
# X11's in the SDL platform.

# Refused, each with its arrow marked.
while read -r from included arrow; do
    if check "$from" "$included"; then
        fail "$from including $included passed the check"
    elif ! grep -q "^$arrow .*<--" <(sed -E 's/ +/ /g' "$work/out"); then
        fail "$from including $included: the arrow '$arrow' is not marked: $(cat "$work/out")"
    fi
done <<LIST
core/a.h game/a.h core -> game
render/a.h ui/a.h render -> ui
levelformat/a.h platform/platform.h levelformat -> platform
game/a.h platform/common/a.h game -> platform/common
platform/common/a.h platform/sdl/a.h platform/common -> platform/sdl
platform/common/a.h platform/sim/a.h platform/common -> platform/sim
platform/sim/a.h platform/sdl/a.h platform/sim -> platform/sdl
platform/sdl/a.h platform/sim/a.h platform/sdl -> platform/sim
platform/sim/a.h core/a.h platform/sim -> core
platform/sdl/a.h game/a.h platform/sdl -> game
core/a.h sim/a.h core -> sim
game/a.h tools/levels/a.h game -> tools/levels
ui/a.h tests/a.h ui -> tests
sim/a.h tools/levels/a.h sim -> tools/levels
sim/a.h platform/sdl/a.h sim -> platform/sdl
platform/sdl/main.cpp sim/a.h platform/sdl/main.cpp -> sim
tools/soak/a.h tests/a.h tools/soak -> tests
tools/levels/a.h tools/soak/a.h tools/levels -> tools/soak
ui/a.h no_such.h ui -> (not-found:no_such.h)
core/a.h <SDL.h> core -> <SDL>
game/a.h <SDL2/SDL_mixer.h> game -> <SDL>
render/a.h <png.h> render -> <libpng>
platform/sim/a.h <SDL.h> platform/sim -> <SDL>
platform/common/a.h <SDL.h> platform/common -> <SDL>
platform/common/a.h <X11/Xlib.h> platform/common -> <X11>
tools/soak/a.h <SDL.h> tools/soak -> <SDL>
sim/a.h <windows.h> sim -> <windows>
LIST

[ "$failures" = 0 ] && echo "include graph check: every case as expected"
exit $((failures > 0))
