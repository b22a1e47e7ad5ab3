#!/usr/bin/env bash
# make_run_test.sh -- `make run` builds only what the game needs (not the tests, benchmarks and
# tools), without make's lines about entering and leaving folders, and then starts the game.
# usage: make_run_test.sh SOURCE_DIR
set -euo pipefail
src=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; tail -n 20 "$work/out" >&2 || true; exit 1; }

# The Makefile names the game ./$(BUILD)/quarvex: a build folder relative to the sources.
build=$(realpath --relative-to="$src" "$work")/build
# Without a display the game starts and ends at once, saying so; make then reports its status.
status=0
(cd "$src" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER make run BUILD="$build" JOBS=4) >"$work/out" 2>&1 ||
    status=$?
grep -q "quarvex: cannot open a window" "$work/out" || fail "the game was not started (make said $status)"
! grep -qE "(Entering|Leaving) directory" "$work/out" || fail "make named the folders it entered and left"
[ -x "$work/build/quarvex" ] || fail "no game was built"
for other in quarvex-sim quarvex-bench quarvex-level-gen tests/shortcuts_test; do
    [ ! -e "$work/build/$other" ] || fail "make run built $other, which the game does not need"
done
echo "ok: make run built $(grep -c 'Built target' "$work/out") targets and started the game"
