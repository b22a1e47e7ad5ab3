#!/usr/bin/env bash
# window_bench.sh -- the real window's figures on two cores, beside the floor's, measured in the
# same run: frame rate and frame intervals, processor time per frame at rest and while walking,
# peak resident memory and the time to the first frame. Uses the display it is given, or an Xvfb
# of its own when there is none. Not a test: the figures depend on the machine and its load.
# usage: window_bench.sh QUARVEX FLOOR SIM X_CLOSE_REQUEST [CORES]
set -euo pipefail
QUARVEX=$1
FLOOR=$2
SIM=$3
CLOSER=$4
cores=${5:-0,1}
case_name=bench
. "$(dirname "$0")/../../tests/e2e/window_lib.sh"

if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
    start_display
    where="an Xvfb of its own ($DISPLAY)"
else
    where="display $DISPLAY"
fi
phases=$workdir/phases
now() { date +%s%N; }
# Marks a phase of a run: PROGRAM PHASE SECONDS (waits that long and notes when it began and ended).
phase() {
    local from
    from=$(now)
    sleep "$3"
    echo "$1 $2 $from $(now)" >>"$phases"
}
# A phase of the game that begins with a click of one frame at (X, Y): PHASE X Y SECONDS.
click_phase() {
    xdotool mousemove --window "$id" "$2" "$3"
    sleep 0.5
    local from
    from=$(now)
    xdotool mousedown 1 mouseup 1
    sleep "$4"
    echo "game $1 $from $(now)" >>"$phases"
}

# The game: the level selection at rest once it has slid in, a level at rest, walking and pushing
# in every direction, then the pointer moving over the level, which changes every frame, the level
# selection sliding in again, and (below) the first use of pictures and painting in the editor.
echo "game launch $(now)" >>"$phases"
# The frame log lets the key and click helpers wait on the game's own frames.
SDL_AUDIODRIVER=dummy QUARVEX_SEED=1 QUARVEX_STARTUP_REPORT=1 QUARVEX_FRAME_LOG=1 \
    QUARVEX_FRAME_REPORT="$workdir/game.log" \
    taskset -c "$cores" "$QUARVEX" >"$workdir/game.out" 2>"$workdir/game.err" &
game_pid=$!
id=$(find_window)
xdotool mousemove --window "$id" 700 420
sleep 3
phase game select-rest 4
press_key Escape
xdotool mousemove --window "$id" 5 660  # where nothing reacts to it (over the board a mark pulses)
sleep 2
phase game level-rest 4
# Seed 1's level (Quarvex 91) starts the character in a nook left of the room: the keys walk and
# push in every direction, every step onto a free cell or pushing a box onto one, none into a
# position the game reports as lost (found with the simulator). One press a step, each after the
# last step has ended (a step takes 13 frames; a press during a step is not taken), so that the
# character walks in every frame but a few.
from=$(now)
for key in Down Right Down Right Up Up Up Up Up Left Up Right Right Right Right Right Right Left Right Right \
    Right Right Down Down Left Up Up; do
    xdotool keydown "$key"
    sleep 0.05
    xdotool keyup "$key"
    sleep 0.2
done
echo "game walking $from $(now)" >>"$phases"
moves=()
for i in $(seq 200); do moves+=(mousemove --window "$id" $((200 + i % 80 * 8)) $((300 + i % 25 * 6)) sleep 0.02); done
from=$(now)
xdotool "${moves[@]}"
echo "game pointer $from $(now)" >>"$phases"
# The walk may have pushed a box where it is stuck: its question's yes button lets the dialog go
# (elsewhere the click walks or does nothing); then the menu button slides the level selection in.
click_at "$id" 430 460
sleep 1.2
click_at "$id" 215 50
phase game dialog-slide 0.8
# Pictures drawn for the first time are decoded in the frame that first draws them, so each of
# the next phases has one such frame, whose interval is the phase's max: the interface language
# switched by a click on a flag (English), the editor set chosen as a player chooses it, and the
# first opening of the settings. In between, painting in the editor with the button held.
# (Clicks of one frame: the press and its release between two frames show in one frame only.)
click_phase language 431 613 1
# The set arrow steps once per seven frames that it is held: seven one-frame clicks take the
# level selection from the Quarvex set (seed 1's) to the editor set, whose board and palette
# show behind it at once; its start button lets it slide out.
xdotool mousemove --window "$id" 640 310
sleep 0.2
from=$(now)
for _ in 1 2 3 4 5 6 7; do
    xdotool mousedown 1 mouseup 1
    sleep 0.1
done
tap_at "$id" 520 540
sleep 1.2
echo "game editor-set $from $(now)" >>"$phases"
# The wall tool, then a drag across five rows of the board, back and forth: one cell is painted
# a frame, and the cell frame under the pointer pulses.
tap_at "$id" 250 635
sleep 0.3
moves=(mousemove --window "$id" 60 150 mousedown 1)
for y in 150 250 350 450 550; do
    for i in $(seq 0 36); do
        x=$((60 + i * 25))
        [ $((y / 100 % 2)) -eq 0 ] && x=$((960 - i * 25))
        moves+=(mousemove --window "$id" "$x" "$y" sleep 0.02)
    done
done
from=$(now)
xdotool "${moves[@]}" mouseup 1
echo "game painting $from $(now)" >>"$phases"
click_phase settings 80 50 1.2
# Back to the first language (Czech) some seconds later: the textures of pictures not drawn for a
# while are let go once those held pass their budget, so its words are decoded again here, as on
# their first use, in the phase's longest frame.
press_key Escape
sleep 0.5
click_at "$id" 215 50
sleep 1.2
click_phase language-back 376 613 1
close_window "$id"
expect_exit 0 10
report=$(grep "first frame" "$workdir/game.out" || true)

# The floor: a window that clears and presents, after a first frame with the pictures that the
# game's first frame draws (as the simulator records it); then one that draws into a canvas too.
pictures=$(printf 'seed 1\nstart\nframe\ntrace\n' | "$SIM" |
    awk '$1 == "draw" && $5 > 0 { id = $2; if (id >= 4000 && id <= 4009) id -= 1000; print id }' | sort -un)
for mode in clear canvas; do
    echo "$mode launch $(now)" >>"$phases"
    QUARVEX_FRAME_REPORT="$workdir/$mode.log" taskset -c "$cores" "$FLOOR" "$mode" 7 $pictures \
        >"$workdir/$mode.out" 2>&1 &
    floor_pid=$!
    sleep 2
    phase "$mode" rest 4
    wait "$floor_pid" || fail "the floor program failed: $(cat "$workdir/$mode.out")"
done

echo "window bench on cores $cores of $(nproc --all), in $where; ${report:-no start-up report}"
echo "floor: clear = a window that clears and presents; canvas = cleared in a canvas that is copied;"
echo "both after a first frame with the $(echo "$pictures" | wc -w) pictures the game's first frame draws."
echo "Frame intervals: between the turns of frames as the pacing gives them; drawn p95: from a drawn"
echo "frame's turn until it is on screen (the drawing happens in the present). In the phases language,"
echo "editor-set and settings the max is the frame that first draws that language's or dialog's pictures;"
echo "in language-back, the frame that draws again the first language's words, let go meanwhile."
"$FLOOR" summary "$phases" game="$workdir/game.log" clear="$workdir/clear.log" canvas="$workdir/canvas.log"
