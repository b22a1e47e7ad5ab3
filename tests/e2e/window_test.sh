#!/usr/bin/env bash
# window_test.sh -- one test of the real game window under Xvfb, chosen by name.
# usage: window_test.sh CASE QUARVEX X_CLOSE_REQUEST [RESTART_CHECK]
set -euo pipefail
case_name=$1
QUARVEX=$2
CLOSER=$3
RESTART_CHECK=${4:-}
. "$(dirname "$0")/window_lib.sh"

# The quit button of the toolbar and the yes button of the quit question, in screen pixels.
quit_x=940 quit_y=50 yes_x=420 yes_y=470

# The window pixel that shows the middle of screen pixel p when the screen (1037 x 677) is
# stretched to a window of size w along that axis.
to_window() { echo $(((2 * $1 + 1) * $2 / (2 * $3))); }

# Escape dismisses the level-select dialog once it has slid in; then the quit button and yes.
quit_with_mouse() {
    local id=$1 w=$2 h=$3
    sleep 2
    xdotool mousemove --window "$id" "$(to_window 500 "$w" 1037)" "$(to_window 400 "$h" 677)"
    press_key Escape
    sleep 1
    click_at "$id" "$(to_window $quit_x "$w" 1037)" "$(to_window $quit_y "$h" 677)"
    sleep 1.5
    click_at "$id" "$(to_window $yes_x "$w" 1037)" "$(to_window $yes_y "$h" 677)"
    expect_exit 0 10
}

case "$case_name" in
basics)
    start_display
    start_game
    id=$(find_window)
    [ "$(xdotool getwindowname "$id")" = " Quarvex 1.0" ] || fail "title is '$(xdotool getwindowname "$id")'"
    [ "$(window_size "$id")" = "1037 677" ] || fail "client area is $(window_size "$id")"
    sleep 1
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended by itself"
    close_window "$id"
    expect_exit 0 5
    ;;
quit_by_mouse)
    start_display
    start_game
    id=$(find_window)
    quit_with_mouse "$id" 1037 677
    ;;
resized_click)
    start_display
    start_game
    id=$(find_window)
    xdotool windowmove "$id" 0 0 windowsize "$id" 1400 900  # all of it on the 1600 x 1200 screen
    for _ in $(seq 50); do [ "$(window_size "$id")" = "1400 900" ] && break; sleep 0.1; done
    [ "$(window_size "$id")" = "1400 900" ] || fail "the window was not resized"
    quit_with_mouse "$id" 1400 900  # the same controls, found where the stretched picture shows them
    ;;
close_at_once)
    start_display
    start_game
    id=$(find_window any)  # before or within its first frames, while the dialog slides in
    close_window "$id"
    expect_exit 0 5
    ;;
dummy_audio)
    start_display
    start_game SDL_AUDIODRIVER=dummy QUARVEX_STARTUP_REPORT=1
    id=$(find_window)
    startup_report | grep -q "sound dummy" || fail "the dummy sound driver was not used"
    close_window "$id"
    expect_exit 0 5
    ;;
no_audio_device)
    start_display
    start_game SDL_AUDIODRIVER=no_such_device QUARVEX_STARTUP_REPORT=1
    id=$(find_window)
    startup_report | grep -q "sound none" || fail "a sound device was reported"
    sleep 1
    close_window "$id"
    expect_exit 0 5
    ;;
software_renderer)
    start_display
    start_game SDL_RENDER_DRIVER=software QUARVEX_STARTUP_REPORT=1
    id=$(find_window)
    startup_report | grep -q "renderer software" || fail "the software renderer was not used"
    sleep 1
    close_window "$id"
    expect_exit 0 5
    ;;
no_display)
    start_game -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11
    expect_exit 1 10
    grep -q "quarvex: cannot open a window: .*Is a display available (DISPLAY / WAYLAND_DISPLAY)?" "$workdir/game.err" ||
        fail "no clear message: $(cat "$workdir/game.err")"
    ;;
restarts)
    start_display
    SDL_AUDIODRIVER=dummy timeout 60 "$RESTART_CHECK" || fail "the restart check failed"
    ;;
*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
echo "ok: $case_name"
