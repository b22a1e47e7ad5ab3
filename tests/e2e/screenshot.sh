#!/usr/bin/env bash
# screenshot.sh -- photographs the real game window under Xvfb (docs/window.png), optionally after
# stretching the window. Not a test.
# usage: screenshot.sh QUARVEX X_CLOSE_REQUEST OUT.png [SECONDS [WIDTH HEIGHT]]
set -euo pipefail
QUARVEX=$1
CLOSER=$2
out=$3
seconds=${4:-3}
. "$(dirname "$0")/window_lib.sh"

start_display
start_game SDL_AUDIODRIVER=dummy
id=$(find_window)
if [ $# -ge 6 ]; then
    xdotool windowmove "$id" 0 0 windowsize "$id" "$5" "$6"
fi
xdotool mousemove --window "$id" 700 420
sleep "$seconds"
import -window "$id" "$out"
size=$(window_size "$id")
close_window "$id"
expect_exit 0 5
echo "wrote $out, a window of $size"
