#!/usr/bin/env bash
# window_bench.sh -- the real window's figures on two cores at every size a player keeps it at (the
# game's own 1037x677, 1600x1000, 1920x1080, and maximised under a window manager), each size's
# beside its floors measured in the same run: presents a second, the intervals between presents in
# the phases whose picture changes every frame, processor time, peak resident memory, the time from
# a key press to its frame on screen, and the time to the first frame. An Xvfb of its own, with a
# 1920x1080 screen. Not a test: the figures depend on the machine and its load.
# usage: window_bench.sh QUARVEX FLOOR SIM X_CLOSE_REQUEST [CORES [INPUT]]
#   INPUT: quarvex-window-input (XTest and XDamage); without it the walk is paced by the clock
#   and the latency rows are left out.
# QUARVEX_BENCH_SIZES="1037x677 max" measures only those sizes (the X screen is as large as the
# largest). QUARVEX_BENCH_WINDOWS=quarvex.exe measures the Windows game under wine too, at each
# size beside the Linux game (WINEPREFIX as its tests have it; its rows are "wine").
set -euo pipefail
QUARVEX=$1
FLOOR=$2
SIM=$3
CLOSER=$4
cores=${5:-0,1}
INPUT=${6:-}
[ -n "$INPUT" ] && [ ! -x "$INPUT" ] && INPUT=""
sizes=${QUARVEX_BENCH_SIZES:-1037x677 1600x1000 1920x1080 max}
windows_game=${QUARVEX_BENCH_WINDOWS:-}
case_name=bench
screen_width=1920 screen_height=1080
for size in $sizes; do
    [ "$size" = max ] && continue
    [ "${size%x*}" -gt "$screen_width" ] && screen_width=${size%x*}
    [ "${size#*x}" -gt "$screen_height" ] && screen_height=${size#*x}
done
display_screen=${screen_width}x${screen_height}x24
. "$(dirname "$0")/../../tests/e2e/window_lib.sh"

start_display >/dev/null
phases=$workdir/phases
now() { date +%s%N; }
# The natural pixel (x, y) of the game's screen in the window of the size being measured.
wx() { to_window "$1" "$width" 1037; }
wy() { to_window "$1" "$height" 677; }
to_window() { echo $(((2 * $1 + 1) * $2 / (2 * $3))); }
# Marks a phase of a run: PROGRAM PHASE SECONDS (waits that long and notes when it began and ended).
phase() {
    local from
    from=$(now)
    sleep "$3"
    echo "$1 $2 $from $(now)" >>"$phases"
}
# A phase of the game that begins with a click of one frame at the natural (X, Y): PHASE X Y SECONDS.
click_phase() {
    xdotool mousemove --window "$id" "$(wx "$2")" "$(wy "$3")"
    sleep 0.5
    local from
    from=$(now)
    xdotool mousedown 1 mouseup 1
    sleep "$4"
    echo "$run $1 $from $(now)" >>"$phases"
}
click_natural() { click_at "$id" "$(wx "$1")" "$(wy "$2")"; }
tap_natural() { tap_at "$id" "$(wx "$1")" "$(wy "$2")"; }

# Gives the window the size measured (max: maximised by the window manager) and notes its client
# area as "RUN window WIDTH HEIGHT"; sets width and height.
shape_window() {
    local want=$1 before
    before=$(window_size "$id")
    if [ "$want" = max ]; then
        "$INPUT" maximise "$id" || xdotool key --window "$id" super+Up
        for _ in $(seq 50); do [ "$(window_size "$id")" != "$before" ] && break; sleep 0.1; done
        sleep 0.5
    elif [ "$want" != 1037x677 ]; then
        xdotool windowmove "$id" 0 0 windowsize "$id" "${want%x*}" "${want#*x}"
        for _ in $(seq 50); do [ "$(window_size "$id")" = "${want%x*} ${want#*x}" ] && break; sleep 0.1; done
    fi
    read -r width height < <(window_size "$id")
    echo "$run window $width $height" >>"$phases"
    xdotool windowfocus "$id" 2>/dev/null || true  # wine's window keeps no focus of its own
}

# Seed 1's level (Quarvex 91) starts the character in a nook left of the room: the keys walk and
# push in every direction, every step onto a free cell or pushing a box onto one, none into a
# position the game reports as lost (found with the simulator).
walk_keys=(Down Right Down Right Up Up Up Up Up Left Up Right Right Right Right Right Right Left Right Right
    Right Right Down Down Left Up Up)

# The game at one size: the level selection at rest once it has slid in, a level at rest, key
# presses from rest (down and up again, out of the nook and back) for the time to the screen, the
# pointer resting over the board (its click-to-move mark pulses), walking and pushing in every
# direction, the pointer moving over the level, the level selection sliding in again, and (below)
# the first use of pictures, painting in the editor and the pointer resting over its board.
# PROGRAM game: the Linux game; wine: the Windows one (without the latency phase).
run_game() {
    local size=$1 program=${2:-game}
    local command=("$QUARVEX")
    [ "$program" = wine ] && command=(wine "$windows_game")
    run=$size/$program
    echo "$run launch $(now)" >>"$phases"
    # The frame log lets the key and click helpers wait on the game's own frames.
    SDL_AUDIODRIVER=dummy QUARVEX_SEED=1 QUARVEX_STARTUP_REPORT=1 QUARVEX_FRAME_LOG=1 \
        QUARVEX_FRAME_REPORT="$workdir/$size-$program.log" \
        taskset -c "$cores" "${command[@]}" >"$workdir/game.out" 2>"$workdir/game.err" &
    game_pid=$!
    id=$(find_window)
    shape_window "$size"
    xdotool mousemove --window "$id" "$(wx 700)" "$(wy 420)"
    sleep 2.5
    phase "$run" select-rest 3
    press_key Escape
    xdotool mousemove --window "$id" "$(wx 5)" "$(wy 660)"  # where nothing reacts to it
    sleep 1.5
    phase "$run" level-rest 3
    if [ -n "$INPUT" ] && [ "$program" = game ]; then
        "$INPUT" latency "$id" "$workdir/game.out" 12 "$workdir/$size-presses" Down Up ||
            fail "the presses of the latency phase failed"
    fi
    xdotool mousemove --window "$id" "$(wx 520)" "$(wy 340)"
    sleep 1
    phase "$run" pointer-rest 3
    xdotool mousemove --window "$id" "$(wx 5)" "$(wy 660)"
    sleep 0.5
    local from
    from=$(now)
    if [ -n "$INPUT" ]; then
        # Each key down on the frame the step before ends, by the game's frames.
        "$INPUT" walk "$id" "$workdir/game.out" "${walk_keys[@]}" || fail "the walk failed"
    else
        for key in "${walk_keys[@]}"; do
            xdotool keydown "$key"
            sleep 0.05
            xdotool keyup "$key"
            sleep 0.2
        done
    fi
    echo "$run walking $from $(now)" >>"$phases"
    local moves=()
    for i in $(seq 200); do
        moves+=(mousemove --window "$id" "$(wx $((200 + i % 80 * 8)))" "$(wy $((300 + i % 25 * 6)))" sleep 0.02)
    done
    from=$(now)
    xdotool "${moves[@]}"
    echo "$run pointer $from $(now)" >>"$phases"
    # The walk may have pushed a box where it is stuck: its question's yes button lets the dialog
    # go (elsewhere the click walks or does nothing); then the menu button slides the level
    # selection in.
    click_natural 430 460
    sleep 1.2
    click_natural 215 50
    phase "$run" dialog-slide 0.8
    # Pictures drawn for the first time are decoded in the frame that first draws them, so each of
    # the next phases has one such frame, whose interval is the phase's max: the interface language
    # switched by a click on a flag (English), the editor set chosen as a player chooses it, and
    # the first opening of the settings. In between, painting in the editor with the button held.
    # (Clicks of one frame: the press and its release between two frames show in one frame only.)
    click_phase language 431 613 1
    # The set arrow steps once per seven frames that it is held: seven one-frame clicks take the
    # level selection from the Quarvex set (seed 1's) to the editor set, whose board and palette
    # show behind it at once; its start button lets it slide out.
    xdotool mousemove --window "$id" "$(wx 640)" "$(wy 310)"
    sleep 0.2
    from=$(now)
    for _ in 1 2 3 4 5 6 7; do
        xdotool mousedown 1 mouseup 1
        sleep 0.1
    done
    tap_natural 520 540
    sleep 1.2
    echo "$run editor-set $from $(now)" >>"$phases"
    # The wall tool, then a drag across five rows of the board, back and forth: one cell is painted
    # a frame, and the cell frame under the pointer pulses.
    tap_natural 250 635
    sleep 0.3
    moves=(mousemove --window "$id" "$(wx 60)" "$(wy 150)" mousedown 1)
    local x
    for y in 150 250 350 450 550; do
        for i in $(seq 0 36); do
            x=$((60 + i * 25))
            [ $((y / 100 % 2)) -eq 0 ] && x=$((960 - i * 25))
            moves+=(mousemove --window "$id" "$(wx "$x")" "$(wy "$y")" sleep 0.02)
        done
    done
    from=$(now)
    xdotool "${moves[@]}" mouseup 1
    echo "$run painting $from $(now)" >>"$phases"
    # The pointer at rest over the editor's board: the grid and the cell frame under it pulse.
    xdotool mousemove --window "$id" "$(wx 480)" "$(wy 330)"
    sleep 1
    phase "$run" editor-rest 3
    click_phase settings 80 50 1.2
    # Back to the first language (Czech) some seconds later: the textures of pictures not drawn for
    # a while are let go once those held pass their budget, so its words are decoded again here, as
    # on their first use, in the phase's longest frame.
    press_key Escape
    sleep 0.5
    click_natural 215 50
    sleep 1.2
    click_phase language-back 376 613 1
    close_window "$id"
    expect_exit 0 10
    [ "$program" = game ] && report="${report:-$(grep "first frame" "$workdir/game.out" || true)}"
    [ "$program" = wine ] && wine_report="${wine_report:-$(tr -d '\r' <"$workdir/game.out" | grep "first frame" || true)}"
    return 0
}

# The floors at one size: a window that clears and presents through OpenGL, after a first frame
# with the pictures that the game's first frame draws (as the simulator records it); one that
# clears a canvas of the game's screen and stretches it over the window; and one without OpenGL,
# whose own pixels are filled and sent to the display whole.
pictures=$(printf 'seed 1\nstart\nframe\ntrace\n' | "$SIM" |
    awk '$1 == "draw" && $5 > 0 { id = $2; if (id >= 4000 && id <= 4009) id -= 1000; print id }' | sort -un)
run_floors() {
    local size=$1 mode
    for mode in clear canvas surface; do
        run=$size/$mode
        echo "$run launch $(now)" >>"$phases"
        QUARVEX_FRAME_REPORT="$workdir/$size-$mode.log" taskset -c "$cores" "$FLOOR" "$mode" 6 $pictures \
            >"$workdir/$mode.out" 2>&1 &
        floor_pid=$!
        id=$(find_window)
        shape_window "$size"
        sleep 1
        phase "$run" rest 3
        wait "$floor_pid" || fail "the floor program failed: $(cat "$workdir/$mode.out")"
    done
}

report=""
wine_report=""
logs=()
for size in $sizes; do
    [ "$size" = max ] && [ -z "$wm_pid" ] && start_window_manager
    run_game "$size"
    logs+=("$size/game=$workdir/$size-game.log")
    if [ -n "$windows_game" ]; then
        run_game "$size" wine
        logs+=("$size/wine=$workdir/$size-wine.log")
    fi
    run_floors "$size"
    [ -s "$workdir/$size-presses" ] && logs+=("$size/latency=$workdir/$size-presses")
    logs+=("$size/clear=$workdir/$size-clear.log" "$size/canvas=$workdir/$size-canvas.log")
    logs+=("$size/surface=$workdir/$size-surface.log")
done

echo "window bench on cores $cores of $(nproc --all), in an Xvfb of its own ($DISPLAY, ${screen_width}x${screen_height}); max: maximised"
echo "under jwm. ${report:-no start-up report}"
[ -n "$windows_game" ] && echo "wine: the Windows game under wine. ${wine_report:-no start-up report}"
echo "floor: clear = a window that clears and presents through OpenGL; canvas = a 1037x677 canvas cleared and"
echo "stretched over the window through OpenGL; surface = the window's own pixels filled and sent whole, without"
echo "OpenGL (as the game draws where no graphics card does); each after a first frame with the"
echo "$(echo "$pictures" | wc -w) pictures the game's first frame draws."
echo "pres/s: presents a second (frames with nothing new are not presented); between presents: the intervals"
echo "between the presents, in the phases whose picture changes every frame (elsewhere -); cpu: the process's,"
echo "every thread. walking: each key down from the middle of the step before, paced by the game's frames."
echo "key-to-screen: an XTest key press at rest to the first present after it and to the X server's damage"
echo "event on the window. In the phases language, editor-set and settings the max is the longest interval"
echo "between two frames, presented or not: the frame that first draws that language's or dialog's pictures;"
echo "in language-back, the frame that draws again the first language's words, let go meanwhile."
"$FLOOR" summary "$phases" "${logs[@]}"
