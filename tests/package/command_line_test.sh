#!/usr/bin/env bash
# command_line_test.sh -- the game's --help, --version and wrong arguments, answered with no display at all.
# Usage: command_line_test.sh GAME VERSION
set -u
game=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# No display, and a video driver that would fail at once: an answer shows the arguments were read
# before anything of the window was touched.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 timeout 10 "$game" "$@" >"$work/out" 2>"$work/err"
    status=$?
}

run --version
[ "$status" -eq 0 ] || fail "--version exited with $status: $(cat "$work/err")"
[ "$(cat "$work/out")" = "quarvex $version" ] || fail "--version printed '$(cat "$work/out")'"
[ -s "$work/err" ] && fail "--version wrote to stderr: $(cat "$work/err")"

run --help
[ "$status" -eq 0 ] || fail "--help exited with $status: $(cat "$work/err")"
[ "$(head -n1 "$work/out")" = "Usage: quarvex [--help | --version]" ] || fail "--help begins '$(head -n1 "$work/out")'"
for word in "arrow keys" Escape Enter Backspace Ctrl+Shift+Z F11 Alt+Enter Ctrl+V QUARVEX_STARTUP_REPORT QUARVEX_FRAME_LOG \
        QUARVEX_FRAME_REPORT QUARVEX_SEED QUARVEX_CHECK_DRAWING SDL_VIDEODRIVER SDL_AUDIODRIVER SDL_RENDER_DRIVER; do
    grep -q -- "$word" "$work/out" || fail "--help does not mention $word"
done
[ -s "$work/err" ] && fail "--help wrote to stderr: $(cat "$work/err")"

# Anything else: one line on stderr naming the fault, then the usage line; nothing on stdout, status 2.
check_refused() {  # the line expected; the arguments
    local line=$1
    shift
    run "$@"
    [ "$status" -eq 2 ] || fail "'$*' exited with $status, not 2"
    [ -s "$work/out" ] && fail "'$*' wrote to stdout: $(cat "$work/out")"
    [ "$(cat "$work/err")" = "$line
Usage: quarvex [--help | --version]" ] || fail "'$*' gave: $(cat "$work/err")"
}
for argument in --bogus -h --version=2 level.txt "" "--help=x"; do
    check_refused "quarvex: unknown argument '$argument' (try 'quarvex --help')" "$argument" --help
done
for option in --help --version; do
    check_refused "quarvex: $option takes no other argument (try 'quarvex --help')" "$option" extra
done

[ "$failures" -eq 0 ] || exit 1
echo "command line: --version, --help and wrong arguments answered without a display"
