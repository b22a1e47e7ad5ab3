#!/usr/bin/env bash
# wine_window_test.sh -- one test of the Windows game (quarvex.exe) under wine on a virtual X
# display, chosen by name; the steps of the Linux window tests (tests/e2e/window_lib.sh) with the
# Windows programs in place of the Linux ones.
# usage: wine_window_test.sh CASE QUARVEX.EXE DIALOG_CHECK.EXE  (WINEPREFIX and QUARVEX_WINE set)
set -euo pipefail
case_name=$1
. "$(dirname "$0")/../e2e/window_lib.sh"

# The wine folder's server goes with the test, and with it the desktop it kept on this display.
wineserver -k 2>/dev/null || true
trap 'wineserver -k 2>/dev/null || true; cleanup' EXIT

# Each Windows program through wine, as one command that the shared steps start.
wine=${QUARVEX_WINE:-wine}
QUARVEX=$workdir/quarvex
DIALOG_CHECK=$workdir/dialog_check
printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$wine" "$2" >"$QUARVEX"
printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$wine" "$3" >"$DIALOG_CHECK"
chmod +x "$QUARVEX" "$DIALOG_CHECK"

# The window's close request as Windows has it: Alt+F4, which the system turns into WM_CLOSE.
close_window() { xdotool windowfocus --sync "$1" key alt+F4 || fail "the close request could not be sent"; }

# What a dialog check printed, without the CR that Windows' text output puts before each line end.
expect_dialog_result() {
    expect_exit 0 20
    tr -d '\r' <"$workdir/game.out" | grep -qxF "$1" || fail "returned '$(cat "$workdir/game.out")', expected '$1'"
}

# Waits (some seconds at most) for the window to have the client size "WIDTH HEIGHT".
wait_for_size() {
    for _ in $(seq 50); do [ "$(window_size "$1")" = "$2" ] && return 0; sleep 0.1; done
    return 1
}

# The window sits in the window manager's frame, with a title bar above it: its parent is the
# frame, not the root, and it lies below the frame's top.
framed() {
    local info
    info=$(xwininfo -id "$1" -tree 2>/dev/null) || return 1
    grep -q "Parent window id: .*(the root window)" <<<"$info" && return 1
    [ "$(xwininfo -id "$1" | awk '/Relative upper-left Y/ {print $4}')" -gt 0 ]
}
expect_framed() {
    for _ in $(seq 50); do framed "$1" && return 0; sleep 0.1; done
    fail "the window has no frame $2: $(xwininfo -id "$1" | grep -E 'upper-left')"
}

# A file of the test folder as Windows names it (wine's drive Z: is the root).
windows_name() { printf 'Z:%s' "${1//\//\\}"; }

# The part of the window that shows the board (screen pixels 80..560 x 80..600 of 1037 x 677).
board_picture() { import -window "$1" -crop 480x520+80+80 +repage "$2" 2>/dev/null || fail "no picture of the window"; }
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }

case "$case_name" in
basics)  # the window, its title and size, its first frames, and the close request ends it with 0
    start_display
    start_game SDL_AUDIODRIVER=dummy
    id=$(find_window)
    [ "$(xdotool getwindowname "$id")" = " Quarvex 1.0" ] || fail "title is '$(xdotool getwindowname "$id")'"
    [ "$(window_size "$id")" = "1037 677" ] || fail "client area is $(window_size "$id")"
    wait_frames 30
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended by itself"
    close_window "$id"
    expect_exit 0 10
    ;;
key_walks)  # at rest the board stays as it is; the right arrow walks the character a step
    start_display
    start_game SDL_AUDIODRIVER=dummy QUARVEX_SEED=3
    id=$(find_window)
    wait_frames 90
    xdotool windowfocus --sync "$id"
    press_key Escape  # the level selection slides out
    wait_frames 120
    board_picture "$id" "$workdir/rest1.png"
    wait_frames 30
    board_picture "$id" "$workdir/rest2.png"
    same_picture "$workdir/rest1.png" "$workdir/rest2.png" || fail "the board changed at rest"
    for key in Right Left Down Up; do
        press_key "$key"
        wait_frames 60
        board_picture "$id" "$workdir/after.png"
        same_picture "$workdir/rest1.png" "$workdir/after.png" || break
    done
    same_picture "$workdir/rest1.png" "$workdir/after.png" && fail "no arrow key moved the character"
    close_window "$id"
    expect_exit 0 10
    ;;
dialog_save)  # the Windows save dialog: the chosen name comes back as a UTF-8 path, nothing added
    start_display
    # The dialog opens in the folder the program runs in, whose name is beyond ASCII; the name
    # typed is ASCII (xdotool's typing of other letters is not reliable under wine).
    mkdir "$workdir/nová úroveň"
    cd "$workdir/nová úroveň"
    start_dialog save SDL_AUDIODRIVER=dummy
    answer_dialog "Uložit vlastní level" type "level 1" key Return
    expect_dialog_result "path [$(windows_name "$workdir/nová úroveň/level 1")]"
    ;;
dialog_open)  # the Windows open dialog: an existing file is chosen, Escape chooses nothing
    start_display
    printf 'old\r\n' >"$workdir/level.txt"
    start_dialog open SDL_AUDIODRIVER=dummy
    answer_dialog "Nahrát vlastní level" type "$(windows_name "$workdir/level.txt")" key Return
    expect_dialog_result "path [$(windows_name "$workdir/level.txt")]"
    start_dialog open SDL_AUDIODRIVER=dummy
    answer_dialog "Nahrát vlastní level" key Escape
    expect_dialog_result "path []"
    ;;
save_over_yes | save_over_no)  # the game's save through the dialog, its question, and the file byte for byte
    start_display
    printf 'old\r\n' >"$workdir/level.txt"
    start_dialog save_level SDL_AUDIODRIVER=dummy
    answer_dialog "Uložit vlastní level" type "$(windows_name "$workdir/level")" key Return
    window_titled "Přepsat soubor?" >/dev/null
    if [ "$case_name" = save_over_yes ]; then
        answer_dialog "Přepsat soubor?" key Return
        for _ in $(seq 190); do printf '0\r\n'; done >"$workdir/expected"  # the empty design
    else
        answer_dialog "Přepsat soubor?" key Escape
        printf 'old\r\n' >"$workdir/expected"
    fi
    expect_dialog_result "saved [$(windows_name "$workdir/level")]"
    cmp "$workdir/level.txt" "$workdir/expected" || fail "level.txt holds '$(head -c 40 "$workdir/level.txt")'"
    [ "$(ls -A "$workdir" | grep -c '\.part$')" = 0 ] || fail "a temporary file was left: $(ls -A "$workdir")"
    ;;
fullscreen_frame)  # under a window manager: F11 and Alt+Enter fill the screen and give the window back in its frame
    start_display
    start_window_manager
    # Through Direct3D, as where a graphics card draws (here the game would choose its software
    # canvas, whose window the manager happens to frame again by itself).
    start_game SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=direct3d
    id=$(find_window)
    wait_frames 30
    expect_framed "$id" "at the start"
    for keys in F11 "Alt_L Return"; do
        fill_the_screen "$id" $keys
        wait_for_size "$id" "1600 1200" || fail "$keys did not fill the screen: $(window_size "$id")"
        wait_frames 30  # the window manager has taken the window into fullscreen
        fill_the_screen "$id" $keys
        wait_for_size "$id" "1037 677" || fail "$keys did not give the window back: $(window_size "$id")"
        wait_frames 30
        expect_framed "$id" "after $keys and back"
    done
    close_window "$id"
    expect_exit 0 10
    ;;
frame_buttons)  # under a window manager: the pointer is held within the window, its frame included
    # (the window's rectangle as Windows has it, which wine sizes by Windows' own frame, not quite
    # jwm's), and the maximise and close buttons of the frame take their clicks
    start_display
    start_window_manager
    start_game SDL_AUDIODRIVER=dummy
    id=$(find_window)
    wait_frames 30
    expect_framed "$id" "at the start"
    expect_pointer_held "$id" "in its frame" on_frame
    click_frame_button "$id" 2
    expect_maximised "$id"
    wait_frames 30
    click_frame_button "$id" 1
    expect_exit 0 10
    ;;
start_failure)  # no window can be opened: the reason in a message box, then exit status 1
    start_display
    start_game SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=none
    answer_dialog "Quarvex" key Return
    expect_exit 1 20
    grep -q "cannot open a window" "$workdir/game.err" || fail "the reason is not on standard error"
    ;;
software_canvas)  # Direct3D drawn by the processor (wine over llvmpipe): the software canvas instead,
    # with the pixels of the frame drawn plainly, stretched at another size, as on Linux; a renderer
    # the player names is kept
    start_display
    start_game SDL_AUDIODRIVER=dummy QUARVEX_SEED=1 QUARVEX_STARTUP_REPORT=1 QUARVEX_CHECK_DRAWING=1 \
        QUARVEX_FRAME_REPORT="$(windows_name "$workdir/frames.log")"
    id=$(find_window)
    startup_report | grep -q "renderer software, in place of Direct3D drawn by the processor" ||
        fail "the renderer was not replaced: $(startup_report)"
    xdotool windowmove "$id" 0 0 windowsize "$id" 1600 1000
    for _ in $(seq 50); do [ "$(window_size "$id")" = "1600 1000" ] && break; sleep 0.1; done
    [ "$(window_size "$id")" = "1600 1000" ] || fail "the window was not resized: $(window_size "$id")"
    wait_frames 90
    xdotool windowfocus --sync "$id"
    press_key Escape  # the level selection slides out
    wait_frames 30
    xdotool mousemove --window "$id" 802 502  # over the board: the click-to-move mark pulses
    wait_frames 30
    click_at "$id" 332 74  # the menu button slides the level selection in again
    wait_frames 90
    close_window "$id"
    expect_exit 0 10
    checked=$(tr -d '\r' <"$workdir/frames.log" | awk '$1 == "shortcut_frames_checked" { print $2 }')
    differing=$(tr -d '\r' <"$workdir/frames.log" | awk '$1 == "shortcut_differing_pixels" { print $2 }')
    [ "${checked:-0}" -ge 20 ] || fail "only ${checked:-no} frames were drawn with a shortcut"
    [ "$differing" = 0 ] || fail "$differing pixels differ from the frames drawn plainly"
    start_game SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=direct3d QUARVEX_STARTUP_REPORT=1  # asked for: kept
    id=$(find_window)
    startup_report | grep -q "renderer direct3d" || fail "the renderer asked for was not used: $(startup_report)"
    close_window "$id"
    expect_exit 0 10
    ;;
help_on_console)  # --help and --version print (with Windows' line ends), with no window, and end with 0
    "$QUARVEX" --version 2>&1 | tr -d '\r' >"$workdir/version" || fail "--version failed"
    grep -qx "quarvex 1.0" "$workdir/version" || fail "--version printed '$(cat "$workdir/version")'"
    "$QUARVEX" --help 2>&1 | tr -d '\r' >"$workdir/help" || fail "--help failed"
    grep -q "^Usage: quarvex" "$workdir/help" || fail "--help printed '$(head -n 3 "$workdir/help")'"
    # Windows' own drivers and read-me, none of Linux's.
    for word in wasapi direct3d README.txt; do
        grep -q "$word" "$workdir/help" || fail "--help does not mention $word"
    done
    for word in x11 wayland alsa pulseaudio 'quarvex(6)'; do
        ! grep -qF "$word" "$workdir/help" || fail "--help mentions $word: $(grep -F "$word" "$workdir/help")"
    done
    status=0
    "$QUARVEX" --no-such-option 2>/dev/null || status=$?
    [ "$status" = 2 ] || fail "a wrong argument ended with $status, not 2"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name"
