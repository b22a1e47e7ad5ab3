#!/usr/bin/env bash
# window_test.sh -- one test of the real game window under Xvfb, chosen by name.
# usage: window_test.sh CASE QUARVEX X_CLOSE_REQUEST RESTART_CHECK DIALOG_CHECK KEY_CHORDS GAMEPAD_CHECK
set -euo pipefail
case_name=$1
QUARVEX=$2
CLOSER=$3
RESTART_CHECK=$4
DIALOG_CHECK=$5
KEY_CHORDS=$6
GAMEPAD_CHECK=$7
. "$(dirname "$0")/window_lib.sh"

# The quit button of the toolbar and the yes button of the quit question, in screen pixels.
quit_x=940 quit_y=50 yes_x=420 yes_y=470

# The window pixel that shows the middle of screen pixel p when the screen (1037 x 677) is
# stretched to a window of size w along that axis.
to_window() { echo $(((2 * $1 + 1) * $2 / (2 * $3))); }

# Escape dismisses the level-select dialog once it has slid in (about 60 frames); then the quit
# button opens the question (in place after about 40) and its yes button ends the game after the
# question has slid out. The steps wait on the game's frames; the clicks are repeated all the
# same, since a quit click while the question is up and a yes click before it is in place do
# nothing. With "taps", every press is released at once.
quit_with_mouse() {
    local id=$1 w=$2 h=$3 click=click_at key=press_key
    [ "${4:-}" = taps ] && click=tap_at key=tap_key
    xdotool mousemove --window "$id" "$(to_window 500 "$w" 1037)" "$(to_window 400 "$h" 677)"
    wait_frames 90
    $key Escape
    for _ in 1 2 3 4 5 6; do
        wait_frames 60
        # Where the controls are now: the picture is stretched to the window's present size.
        local now_w now_h
        read -r now_w now_h < <(window_size "$id" 2>/dev/null) || true
        [ -n "${now_w:-}" ] && [ -n "${now_h:-}" ] && w=$now_w && h=$now_h
        $click "$id" "$(to_window $quit_x "$w" 1037)" "$(to_window $quit_y "$h" 677)"
        wait_frames 60
        $click "$id" "$(to_window $yes_x "$w" 1037)" "$(to_window $yes_y "$h" 677)"
        for _ in $(seq 30); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
        kill -0 "$game_pid" 2>/dev/null || break
    done
    expect_exit 0 10
}

# In fullscreen on the 1600 x 1200 screen the picture keeps its proportions: 1600 x 1045, between
# bars of 77 and 78 pixels at the top and the bottom. The screen pixel p shows around these pixels.
full_x() { echo $(((2 * $1 + 1) * 1600 / (2 * 1037))); }
full_y() { echo $((77 + (2 * $1 + 1) * 1045 / (2 * 677))); }


# The text of the clipboard, as another program reads it.
clipboard_text() { xclip -selection clipboard -o 2>/dev/null || true; }

case "$case_name" in
display_not_reset)  # the test display goes on as it was when its last client leaves (see start_display)
    start_display
    xprop -root -f _QUARVEX_MARK 8s -set _QUARVEX_MARK kept || fail "xprop could not set a property"
    sleep 0.5
    xprop -root _QUARVEX_MARK | grep -q '"kept"' || fail "the display started afresh when its last client left"
    ;;
basics)
    start_display
    start_game
    id=$(find_window)
    [ "$(xdotool getwindowname "$id")" = " Quarvex 1.0" ] || fail "title is '$(xdotool getwindowname "$id")'"
    [ "$(window_size "$id")" = "1037 677" ] || fail "client area is $(window_size "$id")"
    xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the window is not kept above the others"
    xprop -id "$id" _NET_WM_ICON | grep -q "Icon (" || fail "the window has no icon"
    wait_frames 30
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended by itself"
    expect_pointer_held "$id" "with no window manager"  # its frame is the window itself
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
    wait_frames 30
    close_window "$id"
    expect_exit 0 5
    ;;
software_renderer)
    start_display
    start_game SDL_RENDER_DRIVER=software QUARVEX_STARTUP_REPORT=1
    id=$(find_window)
    startup_report | grep -q "renderer software" || fail "the software renderer was not used"
    wait_frames 30
    close_window "$id"
    expect_exit 0 5
    ;;
drawn_by_processor)  # OpenGL that the processor draws (Xvfb's llvmpipe): the software renderer instead
    start_display
    start_game SDL_AUDIODRIVER=dummy QUARVEX_STARTUP_REPORT=1
    id=$(find_window)
    startup_report | grep -q "renderer software, in place of OpenGL drawn by the processor" ||
        fail "the renderer was not replaced: $(startup_report)"
    close_window "$id"
    expect_exit 0 5
    start_game SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=opengl QUARVEX_STARTUP_REPORT=1  # asked for: kept
    id=$(find_window)
    startup_report | grep -q "renderer opengl" || fail "the renderer asked for was not used: $(startup_report)"
    close_window "$id"
    expect_exit 0 5
    ;;
no_display)
    start_game -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11
    expect_exit 1 10
    grep -q "quarvex: cannot open a window: .*Is a display available (DISPLAY / WAYLAND_DISPLAY)?" "$workdir/game.err" ||
        fail "no clear message: $(cat "$workdir/game.err")"
    ;;
short_presses)  # the Escape, quit and yes presses each come and go within one frame
    start_display
    start_game
    id=$(find_window)
    quit_with_mouse "$id" 1037 677 taps
    ;;
close_after_storm)  # a close request behind a queue of events: each map and unmap is one of them
    start_display
    start_game SDL_AUDIODRIVER=dummy
    id=$(find_window)
    wait_frames 30
    storm=()
    for _ in $(seq 200); do storm+=(windowunmap "$id" windowmap "$id"); done
    xdotool "${storm[@]}"
    close_window "$id"
    expect_exit 0 5
    ;;
huge_resize)  # no window manager to hold the window to its maximum size: the game shrinks it back
    start_display
    start_game SDL_AUDIODRIVER=dummy
    id=$(find_window)
    xdotool windowsize "$id" 32767 32767
    for _ in $(seq 50); do [ "$(window_size "$id" 2>/dev/null)" = "1600 1200" ] && break; sleep 0.1; done
    wait_frames 30
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended when its window grew"
    [ "$(window_size "$id")" = "1600 1200" ] || fail "the window is $(window_size "$id")"
    # What a window manager holds the window to: the screen's size.
    xprop -id "$id" WM_NORMAL_HINTS | grep -q "program specified maximum size: 1600 by 1200" ||
        fail "no maximum size of the screen's: $(xprop -id "$id" WM_NORMAL_HINTS)"
    close_window "$id"
    expect_exit 0 5
    ;;
minimised_and_restored)  # under a window manager: the pointer is confined to the frame, again after a
    # restore, and free while another window has the keyboard
    start_display
    start_window_manager
    start_game SDL_AUDIODRIVER=dummy
    id=$(find_window)
    wait_frames 30
    expect_pointer_held "$id" "in its frame"
    xdotool windowminimize --sync "$id"
    for _ in $(seq 50); do xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN && break; sleep 0.1; done
    [ "$(pointer_after_leaving)" = "3 3" ] || fail "the pointer is held while the window is minimised"
    xdotool windowactivate --sync "$id"
    for _ in $(seq 50); do xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN || break; sleep 0.1; done
    wait_frames 30
    expect_pointer_held "$id" "after the restore"
    # Another program's window, under the corner the pointer is moved to: jwm gives the keyboard to
    # the window under the pointer, and a move to a place passes the frame's edges. The pointer is
    # brought back into the frame, and the keyboard with it.
    xmessage -geometry +0+0 "another program" &
    other_pid=$!
    other=$(xdotool search --sync --name '^xmessage$' | head -n1)
    xdotool windowactivate --sync "$id"
    wait_frames 10
    expect_pointer_held "$id" "with a window under the corner"
    # That window given the keyboard: the pointer is free; back in the game, held again.
    xdotool windowactivate --sync "$other"
    wait_frames 10
    [ "$(pointer_after_leaving)" = "3 3" ] || fail "the pointer is held while another window has the keyboard"
    xdotool windowactivate --sync "$id"
    wait_frames 10
    expect_pointer_held "$id" "back from another window"
    kill "$other_pid"
    close_window "$id"
    expect_exit 0 5
    ;;
frame_buttons)  # under a window manager: its frame's title bar moves the window, its maximise and
    # close buttons take their clicks, and the pointer is held within the frame where it is now
    start_display
    start_window_manager
    start_game SDL_AUDIODRIVER=dummy
    id=$(find_window)
    wait_frames 30
    read -r x y w h < <(frame_rectangle "$id")
    xdotool mousemove $((x + w / 3)) $((y + 8))
    sleep 0.2
    xdotool mousedown 1
    wait_frames 3  # the game lets the pointer go to the window manager in its next frame
    for _ in $(seq 10); do xdotool mousemove_relative -- -15 -15; sleep 0.02; done
    xdotool mouseup 1
    for _ in $(seq 50); do [ "$(frame_rectangle "$id")" = "$((x - 150)) $((y - 150)) $w $h" ] && break; sleep 0.1; done
    [ "$(frame_rectangle "$id")" = "$((x - 150)) $((y - 150)) $w $h" ] ||
        fail "the title bar did not move the window from $x $y to $((x - 150)) $((y - 150)): $(frame_rectangle "$id")"
    wait_frames 10
    expect_pointer_held "$id" "after a move"
    click_frame_button "$id" 2
    expect_maximised "$id"
    wait_frames 30
    expect_pointer_held "$id" "maximised"
    click_frame_button "$id" 1
    expect_exit 0 5
    ;;
wrong_display)  # a display that cannot be opened; the drivers that show nothing only when named
    for display in ":9977" garbage ""; do
        [ -e "/tmp/.X11-unix/X${display#:}" ] && fail "display $display exists here"
        start_game -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER DISPLAY="$display"
        expect_exit 1 10
        grep -q "quarvex: cannot open a window: .*DISPLAY is '$display'.*Is a display available" "$workdir/game.err" ||
            fail "no clear message for DISPLAY '$display': $(cat "$workdir/game.err")"
    done
    for driver in offscreen dummy; do
        start_game DISPLAY=garbage SDL_VIDEODRIVER=$driver SDL_AUDIODRIVER=dummy QUARVEX_STARTUP_REPORT=1
        startup_report >/dev/null
        kill -TERM "$game_pid"  # SDL turns it into a close request
        expect_exit 0 5
        rm -f "$workdir/game.out"
    done
    ;;
dialog_open)
    start_display
    echo 1 >"$workdir/level.txt"
    start_dialog open
    window_titled "Nahrát vlastní level" >/dev/null
    [ "$(pointer_after_leaving)" = "3 3" ] || fail "the pointer is not free while the file dialog is open"
    answer_dialog "Nahrát vlastní level" key ctrl+l type "$workdir/level.txt" key Return
    expect_dialog_result "path [$workdir/level.txt]"
    ;;
dialog_save)
    start_display
    start_dialog save
    answer_dialog "Uložit vlastní level" type "$workdir/new level" key Return
    expect_dialog_result "path [$workdir/new level]"
    ;;
dialog_cancel)
    start_display
    start_dialog open
    answer_dialog "Nahrát vlastní level" key Escape
    expect_dialog_result "path []"
    ;;
dialog_line_break)  # a chosen name may hold a line break: only zenity's own one after it goes
    start_display
    mkdir "$workdir/bin"
    printf '#!/bin/sh\nprintf "%%s\\n" "$ANSWER"\n' >"$workdir/bin/zenity"
    chmod +x "$workdir/bin/zenity"
    name="$workdir/two
lines.txt"
    start_dialog save PATH="$workdir/bin:$PATH" ANSWER="$name"
    expect_exit 0 10
    [ "$(cat "$workdir/game.out")" = "path [$name]" ] || fail "returned '$(cat "$workdir/game.out")'"
    ;;
dialog_ended_by_signal)  # SIGTERM while the save dialog is open: the dialog goes, nothing is written
    start_display
    start_dialog save_level
    window_titled "Uložit vlastní level" >/dev/null
    dialog_pid=$(pgrep -P "$game_pid" -x zenity) || fail "no zenity under the game"
    kill -TERM "$game_pid"
    expect_exit 0 5
    grep -qxF "saved []" "$workdir/game.out" || fail "returned '$(cat "$workdir/game.out")'"
    kill -0 "$dialog_pid" 2>/dev/null && fail "zenity still runs"
    [ -z "$(ls "$workdir" | grep -i '\.txt')" ] || fail "a file was written: $(ls "$workdir")"
    ;;
question_ended_by_signal)  # SIGTERM under the overwrite question and a notice: no, nothing written
    # (SIGINT comes the same way, but a shell's background job is started with it ignored.)
    start_display
    printf 'old\r\n' >"$workdir/level.txt"
    start_dialog save_level
    answer_dialog "Uložit vlastní level" type "$workdir/level" key Return
    expect_box_class "Přepsat soubor?" "()"
    kill -TERM "$game_pid"
    expect_dialog_result "saved [$workdir/level]"
    [ "$(cat "$workdir/level.txt")" = "$(printf 'old\r\n')" ] || fail "level.txt was written: '$(head -c 40 "$workdir/level.txt")'"
    [ -z "$(ls "$workdir" | grep -i '\.part')" ] || fail "a temporary file stays: $(ls "$workdir")"
    start_dialog notice
    expect_box_class "Uložení se nezdařilo" "()"
    kill -TERM "$game_pid"
    expect_dialog_result "answer 1"
    ;;
dialog_missing)  # neither zenity nor kdialog: a notice names the package, and nothing is chosen
    start_display
    start_dialog open PATH=/nonexistent
    expect_box_class "Chybí zenity" "()"
    answer_dialog "Chybí zenity" key Return
    expect_dialog_result "path []"
    ;;
question_yes)
    start_display
    start_dialog question
    expect_box_class "Přepsat soubor?" "()"
    answer_dialog "Přepsat soubor?" key Return
    expect_dialog_result "answer 6"
    ;;
question_no)
    start_display
    start_dialog question
    expect_box_class "Přepsat soubor?" "()"
    answer_dialog "Přepsat soubor?" key Escape
    expect_dialog_result "answer 7"
    ;;
frames_at_rest)
    # Once the level selection has slid in and nothing moves, its frames still come at the
    # refresh rate but are not drawn again.
    start_display
    start_game SDL_AUDIODRIVER=dummy QUARVEX_FRAME_REPORT="$workdir/frames.log"
    id=$(find_window)
    xdotool mousemove --window "$id" 700 420
    wait_frames 200  # fails when the frames at rest stop coming
    close_window "$id"
    expect_exit 0 5
    [ -s "$workdir/frames.log" ] || fail "no frame log was written"
    drawn=$(awk '$1 == "frame" { print $5 }' "$workdir/frames.log")
    [ "$(echo "$drawn" | wc -l)" -ge 150 ] || fail "only $(echo "$drawn" | wc -l) frames in the report"
    echo "$drawn" | head -n 1 | grep -qx 1 || fail "the first frame was not drawn"
    [ "$(echo "$drawn" | tail -n 60 | sort -u)" = 0 ] || fail "frames at rest were drawn again"
    ;;
shortcuts_same_pixels_*)  # shortcuts_same_pixels_WAY_SIZE: software or opengl, at WIDTHxHEIGHT or fullscreen
    # A dialog sliding in over a still scene copies the scene from a texture made once, and the dim
    # of one colour over it is drawn as a rectangle; the kept canvas is drawn again only where the
    # frame changed, and stretched again only there. Every such frame must show the pixels of the
    # frame drawn plainly (and stretched whole), at the window's own size, at larger ones and in
    # fullscreen (the picture 1654 x 1080 between bars, at x 133): through the software canvas
    # that Xvfb's OpenGL drawn by the processor gives way to, and through OpenGL when it is asked for.
    way_and_size=${case_name#shortcuts_same_pixels_}
    way=${way_and_size%%_*} size=${way_and_size#*_}
    renderer=()
    [ "$way" = opengl ] && renderer=(SDL_RENDER_DRIVER=opengl)
    display_screen=1920x1080x24
    start_display
    for size in "${size/x/ }"; do  # one size a test
        rm -f "$workdir/frames.log"
        start_game SDL_AUDIODRIVER=dummy QUARVEX_SEED=1 QUARVEX_CHECK_DRAWING=1 QUARVEX_FRAME_REPORT="$workdir/frames.log" \
            QUARVEX_STARTUP_REPORT=1 "${renderer[@]}"
        id=$(find_window)
        startup_report | grep -q "renderer $way" || fail "not drawn through $way: $(startup_report)"
        if [ "$size" = fullscreen ]; then
            start_window_manager
            wait_frames 60
            fill_the_screen "$id" F11
            for _ in $(seq 50); do [ "$(window_size "$id")" = "1920 1080" ] && break; sleep 0.1; done
            [ "$(window_size "$id")" = "1920 1080" ] || fail "F11 did not fill the screen: $(window_size "$id")"
            left=133 width=1654 height=1080
        else
            width=${size% *} height=${size#* } left=0
            xdotool windowmove "$id" 0 0 windowsize "$id" "$width" "$height"
            for _ in $(seq 50); do [ "$(window_size "$id")" = "$size" ] && break; sleep 0.1; done
            [ "$(window_size "$id")" = "$size" ] || fail "the window was not resized to $size"
        fi
        wait_frames 90  # the level selection has slid in
        press_key Escape
        wait_frames 30
        # Over the board the click-to-move mark pulses: a small part changes in every frame.
        xdotool mousemove --window "$id" $((left + $(to_window 520 "$width" 1037))) "$(to_window 340 "$height" 677)"
        wait_frames 30
        # The menu button slides the level selection in again.
        click_at "$id" $((left + $(to_window 215 "$width" 1037))) "$(to_window 50 "$height" 677)"
        wait_frames 90
        # Seven one-frame clicks of its set arrow choose the editor set, and its start button
        # shows the editor: over its board the grid pulses, its 31 lines changing together.
        xdotool mousemove --window "$id" $((left + $(to_window 640 "$width" 1037))) "$(to_window 310 "$height" 677)"
        wait_frames 2
        for _ in 1 2 3 4 5 6 7; do
            xdotool mousedown 1 mouseup 1
            wait_frames 6
        done
        tap_at "$id" $((left + $(to_window 520 "$width" 1037))) "$(to_window 540 "$height" 677)"
        wait_frames 60
        xdotool mousemove --window "$id" $((left + $(to_window 480 "$width" 1037))) "$(to_window 330 "$height" 677)"
        wait_frames 60
        close_window "$id"
        expect_exit 0 5
        checked=$(awk '$1 == "shortcut_frames_checked" { print $2 }' "$workdir/frames.log")
        differing=$(awk '$1 == "shortcut_differing_pixels" { print $2 }' "$workdir/frames.log")
        [ "${checked:-0}" -ge 20 ] || fail "only ${checked:-no} frames were drawn with a shortcut at $size"
        echo "$size: $checked frames checked, $differing differing"
        [ "$differing" = 0 ] || fail "$differing pixels differ from the frames drawn plainly at $size"
    done
    ;;
save_over_zenity_yes | save_over_zenity_no)  # no core fonts for SDL's box: zenity asks before a file is replaced
    start_display_without_core_fonts
    printf 'old\r\n' >"$workdir/level.txt"
    start_dialog save_level
    answer_dialog "Uložit vlastní level" type "$workdir/level" key Return
    expect_box_class "Přepsat soubor?" '("zenity" "Zenity")'
    if [ "$case_name" = save_over_zenity_yes ]; then
        answer_dialog "Přepsat soubor?" key Return
        expected=$(for _ in $(seq 190); do printf '0\r\n'; done)  # the empty design
    else
        answer_dialog "Přepsat soubor?" key Escape
        expected=$(printf 'old\r\n')
    fi
    expect_dialog_result "saved [$workdir/level]"
    [ "$(cat "$workdir/level.txt")" = "$expected" ] || fail "level.txt holds '$(head -c 40 "$workdir/level.txt")'"
    ;;
notice_zenity)
    start_display_without_core_fonts
    start_dialog notice
    expect_box_class "Uložení se nezdařilo" '("zenity" "Zenity")'
    answer_dialog "Uložení se nezdařilo" key Return
    expect_dialog_result "answer 1"
    ;;
question_nowhere)  # no core fonts, zenity or kdialog: said on stderr, and no means nothing is written
    start_display_without_core_fonts
    start_dialog question PATH=/nonexistent
    expect_dialog_result "answer 7"
    expect_said_on_stderr "quarvex: Přepsat soubor? -- Soubor level již existuje. Přepsat existující soubor? -- no window could ask this, so the answer is no: nothing was written"
    ;;
notice_nowhere)
    start_display_without_core_fonts
    start_dialog notice PATH=/nonexistent
    expect_dialog_result "answer 1"
    expect_said_on_stderr "quarvex: Uložení se nezdařilo -- Soubor level.txt nelze uložit."
    ;;
fullscreen_click)  # F11 and Alt+Enter switch (the pointer held within the frame again after); in
    # fullscreen a click at the very edge of a hit region lands on it
    start_display
    start_window_manager
    start_game SDL_AUDIODRIVER=dummy
    id=$(find_window)
    wait_frames 90
    press_key Escape  # the level selection goes
    fill_the_screen "$id" F11
    for _ in $(seq 50); do [ "$(window_size "$id")" = "1600 1200" ] && break; sleep 0.1; done
    [ "$(window_size "$id")" = "1600 1200" ] || fail "F11 did not fill the screen: $(window_size "$id")"
    fill_the_screen "$id" Alt_L Return
    for _ in $(seq 50); do [ "$(window_size "$id")" = "1037 677" ] && break; sleep 0.1; done
    [ "$(window_size "$id")" = "1037 677" ] || fail "Alt+Enter did not give the window back: $(window_size "$id")"
    wait_frames 10
    expect_pointer_held "$id" "after fullscreen and back"
    fill_the_screen "$id" Alt_L Return
    for _ in $(seq 50); do [ "$(window_size "$id")" = "1600 1200" ] && break; sleep 0.1; done
    xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "Alt+Enter did not fill the screen"
    wait_frames 30
    # Just left of the quit button (x 909 is its left bound, outside): no question, so yes does nothing.
    click_at "$id" "$(full_x 909)" "$(full_y 22)"
    wait_frames 60
    click_at "$id" "$(full_x 503)" "$(full_y 507)"
    wait_frames 90
    kill -0 "$game_pid" 2>/dev/null || fail "a click beside the quit button asked the question"
    # Its top-left pixel (910, 22), then the bottom-right pixel of yes (503, 507): the game ends.
    click_at "$id" "$(full_x 910)" "$(full_y 22)"
    wait_frames 60
    click_at "$id" "$(full_x 503)" "$(full_y 507)"
    expect_exit 0 10
    ;;
paste_and_copy)  # a level copied from a text file, pasted into the editor and copied back out
    start_display
    start_game SDL_AUDIODRIVER=dummy QUARVEX_SEED=1  # the Quarvex set first: one turn of the arrow is the editor
    id=$(find_window)
    wait_frames 90
    # Seven quick clicks on the set arrow, each counted in one frame: one turn of the set.
    for _ in 1 2 3 4 5 6 7; do tap_at "$id" 640 309; done
    wait_frames 5
    press_key Return  # the editor's level starts
    wait_frames 60
    printf 'Title: Two rooms\n; by a friend\n#######\n#.-@--#\n#-$#$-#\n#.----#\n#######\n' >"$workdir/shared.txt"
    xclip -selection clipboard -i "$workdir/shared.txt"
    xdotool key ctrl+v  # a quick stroke: press and release between two frames
    wait_frames 90  # the level selection slides in over the pasted level
    press_key Escape
    wait_frames 60
    xdotool key ctrl+c
    wait_frames 5
    expected=$(printf '#######\n#.-@--#\n#-$#$-#\n#.----#\n#######')
    [ "$(clipboard_text)" = "$expected" ] || fail "Ctrl+C put '$(clipboard_text)' on the clipboard"
    # Text that is no level: a notice, and the design stays as it is. A NUL byte makes binary
    # data, as in a file: the part before it, a level itself, is not pasted either.
    for text in 'See you at five.' '#####\n#@$\0.#\n#####\n'; do
        printf "$text" | xclip -selection clipboard -i
        xdotool key ctrl+v
        answer_dialog "Vložení se nezdařilo" key Return
        xdotool windowfocus --sync "$id"
        wait_frames 10
        xdotool key ctrl+c
        wait_frames 5
        [ "$(clipboard_text)" = "$expected" ] || fail "the design changed after pasting '$text': '$(clipboard_text)'"
    done
    close_window "$id"
    expect_exit 0 5
    ;;
no_sound_card)  # where no sound device opens, one line says so, and none of ALSA's library's own
    start_display
    start_game -u SDL_AUDIODRIVER QUARVEX_STARTUP_REPORT=1
    id=$(find_window)
    report=$(startup_report)
    wait_frames 10
    close_window "$id"
    expect_exit 0 5
    if [[ "$report" == *"sound none"* ]]; then
        [ "$(cat "$workdir/game.err")" = "quarvex: no sound device could be opened; playing without sound" ] ||
            fail "stderr is not the one line about sound: $(head -c 600 "$workdir/game.err")"
    else
        echo "a sound device opened here ($report): nothing to check"
    fi
    ;;
dialog_above_game)  # the editor's save dialog is a dialog of the game's window, stacked above it
    start_display
    start_window_manager
    start_game SDL_AUDIODRIVER=dummy QUARVEX_SEED=1  # the Quarvex set first: one turn of the set is the editor
    id=$(find_window)
    wait_frames 90
    # Seven quick clicks on the set arrow, each counted in one frame: one turn of the set.
    for _ in 1 2 3 4 5 6 7; do tap_at "$id" 640 309; done
    wait_frames 5
    xdotool windowfocus --sync "$id"
    press_key Return  # the editor's level starts
    wait_frames 60
    tap_at "$id" 795 635  # the save button; the game waits inside its frame while the dialog is up
    dialog=$(window_titled "Uložit vlastní level")
    expect_dialog_of "$dialog" "$id"
    answer_dialog "Uložit vlastní level" key Escape
    wait_frames 10
    close_window "$id"
    expect_exit 0 5
    ;;
notice_above_game)  # zenity's notice, where SDL's box cannot be drawn, is a dialog of the game's window too
    start_display_without_core_fonts
    start_window_manager
    start_dialog notice
    dialog=$(window_titled "Uložení se nezdařilo")
    expect_dialog_of "$dialog" "$(find_window)"
    answer_dialog "Uložení se nezdařilo" key Return
    expect_dialog_result "answer 1"
    ;;
dialog_keys)  # Page Up, Page Down and Tab in the level selection, N and Y in the quit question
    start_display
    start_game SDL_AUDIODRIVER=dummy QUARVEX_SEED=1
    id=$(find_window)
    wait_frames 90
    for key in Prior Next Tab; do  # held as the button on an arrow: one change, sound 12
        before=$(sounds_played 12)
        xdotool keydown "$key"
        wait_frames 9
        xdotool keyup "$key"
        wait_frames 3
        [ "$(sounds_played 12)" -gt "$before" ] || fail "$key did not work its arrow of the level selection"
    done
    press_key Return
    wait_frames 60
    click_at "$id" $quit_x $quit_y
    wait_frames 60
    press_key n  # no: sound 5, and the question goes
    wait_frames 60
    [ "$(sounds_played 5)" = 1 ] || fail "N did not answer no"
    click_at "$id" $quit_x $quit_y
    wait_frames 60
    press_key y  # yes: the game ends once the question has gone
    expect_exit 0 10
    ;;
key_chords_burst | key_chords_apart)  # undo and redo typed in every order of their keys, all
    # between two frames or a frame apart: one request per press of Z or Y
    start_display
    start_game SDL_AUDIODRIVER=dummy QUARVEX_SEED=1
    id=$(find_window)
    wait_frames 90
    press_key Escape  # the level selection goes
    wait_frames 60
    "$KEY_CHORDS" "$workdir/game.out" "${case_name#key_chords_}" || fail "a key chord asked for the wrong number of requests"
    close_window "$id"
    expect_exit 0 5
    ;;
gamepad)  # SDL's virtual gamepad in the real game: its inputs as keys, plugged out and in again
    start_display
    SDL_AUDIODRIVER=dummy QUARVEX_SEED=1 timeout 60 "$GAMEPAD_CHECK" || fail "the gamepad check failed"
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
