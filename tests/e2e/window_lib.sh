# window_lib.sh -- shared steps of the real-window tests: a private X display, starting the game,
# finding its window, real pointer and key input, a close request and waiting for the exit.
# Sourced by window_test.sh; needs Xvfb, xdotool and xwininfo.

workdir=$(mktemp -d)
display_pid=""
wm_pid=""
game_pid=""

cleanup() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill -KILL "$game_pid" 2>/dev/null || true; fi
    if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
    if [ -n "$display_pid" ]; then kill "$display_pid" 2>/dev/null || true; wait "$display_pid" 2>/dev/null || true; fi
    rm -rf "$workdir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    # What the screen showed, for the record (in the test's working folder).
    if [ -n "${DISPLAY:-}" ] && [ -n "$display_pid" ] && command -v import >/dev/null; then
        import -window root "window_${case_name:-test}_failure.png" 2>/dev/null &&
            echo "screen at the failure: $PWD/window_${case_name:-test}_failure.png" >&2
    fi
    [ -n "$display_pid" ] && echo "display ${DISPLAY:-none}, Xvfb pid $display_pid" >&2
    for f in "$workdir"/game.out "$workdir"/game.err "$workdir"/xvfb.err; do
        [ -s "$f" ] && { echo "--- $(basename "$f"):" >&2; tail -n 20 "$f" >&2; }
    done
    exit 1
}

# Starts Xvfb on a display number of its own choosing and exports DISPLAY; arguments go to Xvfb.
# -noreset: by default an X server starts afresh whenever its last client leaves, and in doing so
# drops every client still in the middle of connecting. The steps below start short-lived clients
# (xdotool, xwininfo, xprop) while the game or a dialog is connecting; one of them leaving first
# then cost the game its display, now and then, with "no display could be opened".
# The screen is 1600x1200 unless display_screen names another size (WIDTHxHEIGHTxDEPTH).
start_display() {
    Xvfb -displayfd 3 -screen 0 "${display_screen:-1600x1200x24}" -nolisten tcp -noreset "$@" 3>"$workdir/display" 2>"$workdir/xvfb.err" &
    display_pid=$!
    for _ in $(seq 100); do
        [ -s "$workdir/display" ] && break
        kill -0 "$display_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$workdir/xvfb.err")"
        sleep 0.1
    done
    [ -s "$workdir/display" ] || fail "Xvfb gave no display number"
    export DISPLAY=":$(head -n1 "$workdir/display")"
    echo "display $DISPLAY (Xvfb, pid $display_pid)"
}

# Starts a small window manager (jwm, with nothing but its defaults) on the display and waits until
# it has taken the screen over.
start_window_manager() {
    printf '<?xml version="1.0"?>\n<JWM></JWM>\n' >"$workdir/jwmrc"
    jwm -f "$workdir/jwmrc" >"$workdir/wm.out" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
        kill -0 "$wm_pid" 2>/dev/null || fail "the window manager did not start: $(cat "$workdir/wm.out")"
        sleep 0.1
    done
    fail "the window manager did not take the screen over"
}

# A display like a desktop without the X core fonts (only the server's built-in two): SDL's own
# message box cannot be drawn there.
start_display_without_core_fonts() {
    mkdir -p "$workdir/no-fonts"
    start_display -fp "$workdir/no-fonts"
}

# Starts the game in the background with the given environment assignments.
# The game logs every frame it shows (QUARVEX_FRAME_LOG), so that the steps below wait on its
# frames instead of on the clock.
start_game() {
    env "$@" QUARVEX_FRAME_LOG=1 "$QUARVEX" >"$workdir/game.out" 2>"$workdir/game.err" &
    game_pid=$!
}

# The number of frames the game has shown so far, from its frame log.
frames_shown() {
    local n
    n=$(tail -n 20 "$workdir/game.out" 2>/dev/null | grep -o '^quarvex: frame [0-9]*' | tail -n1 | awk '{print $3}')
    echo "${n:-0}"
}

# How many times the game has played this sound so far, from its frame log.
sounds_played() { grep -c "^quarvex: sound $1\$" "$workdir/game.out" || true; }

# Waits until the game has shown n more frames; returns at once when the game has ended.
wait_frames() {
    local target=$(($(frames_shown) + $1))
    for _ in $(seq 1200); do
        [ "$(frames_shown)" -ge "$target" ] && return 0
        kill -0 "$game_pid" 2>/dev/null || return 0
        sleep 0.05
    done
    fail "the game did not show $1 frames in a minute"
}

# Prints the id of the game's window once it is shown (or merely exists, with "any"). Searched
# again and again: a search fails when a window it walks past goes away meanwhile (the renderer's
# short-lived probe windows).
find_window() {
    local visible=--onlyvisible id=""
    [ "${1:-}" = any ] && visible=""
    for _ in $(seq 300); do
        id=$(xdotool search $visible --name "Quarvex" 2>/dev/null | head -n1) || true
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || fail "no window named Quarvex appeared"
    echo "$id"
}

window_size() {  # prints "WIDTH HEIGHT" of the client area
    xwininfo -id "$1" | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w, h}'
}

close_window() { "$CLOSER" "$1" || fail "the close request could not be sent"; }

# Presses the left button at pixel (x, y) of the window and holds it for a few frames. Nothing
# when the window has gone (the game ended meanwhile).
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" 2>/dev/null || return 0
    wait_frames 2
    xdotool mousedown 1
    wait_frames 3
    xdotool mouseup 1
}

# A click and a key stroke of 0 ms: the press and its release reach the game between two frames.
tap_at() {
    xdotool mousemove --window "$1" "$2" "$3" 2>/dev/null || return 0
    wait_frames 2
    xdotool mousedown 1 mouseup 1
}

tap_key() { xdotool keydown --delay 0 "$1" keyup --delay 0 "$1"; }

# Presses the keys that fill the screen or give the window back together for a few frames (F11,
# or Alt and Enter), in the window given first.
fill_the_screen() {
    local id=$1
    shift
    xdotool windowfocus --sync "$id"
    for k in "$@"; do xdotool keydown "$k"; done
    wait_frames 3
    for k in "$@"; do xdotool keyup "$k"; done
}

press_key() {
    xdotool keydown "$1"
    wait_frames 3
    xdotool keyup "$1"
}

# Waits (at most the given seconds) for the game to end and checks its exit status.
expect_exit() {
    local want=$1 seconds=$2
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null && fail "the game still runs after ${seconds} s"
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" -eq "$want" ] || fail "exit status $status, expected $want"
}

# Waits until the start-up report names the renderer and the sound driver.
startup_report() {
    for _ in $(seq 100); do
        grep -q "first frame" "$workdir/game.out" 2>/dev/null && break
        sleep 0.1
    done
    grep "first frame" "$workdir/game.out" || fail "no start-up report"
}

# Opens a file dialog or a question over a game window (dialog_check), with environment assignments.
start_dialog() {
    local kind=$1
    shift
    env "$@" "$DIALOG_CHECK" "$kind" >"$workdir/game.out" 2>"$workdir/game.err" &
    game_pid=$!
}

# Prints xwininfo's line of the window with exactly this title once it exists (xwininfo, since
# xdotool cannot read the UTF-8 titles of SDL's message boxes). Searched again and again, like
# find_window: a walk of the tree fails when a window goes away meanwhile.
window_line() {
    local line=""
    for _ in $(seq 200); do
        line=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$1\":" | head -n1) || true
        [ -n "$line" ] && break
        sleep 0.1
    done
    [ -n "$line" ] || fail "no window titled '$1' appeared"
    echo "$line"
}

# Prints the id of the window with exactly this title once it exists.
window_titled() {
    local line
    line=$(window_line "$1")
    awk '{print $1}' <<<"$line"
}

# Checks which program drew the box with this title, by its window class as xwininfo shows it:
# () for SDL's own box, which sets none, ("zenity" "Zenity") for zenity's.
expect_box_class() {
    local line
    line=$(window_line "$1")
    [[ "$line" == *"\"$1\": $2 "* ]] || fail "the box '$1' is not of class $2: $line"
}

# Waits for the window with this title, gives it the keyboard and sends it xdotool commands.
answer_dialog() {
    local id
    id=$(window_titled "$1")
    shift
    sleep 0.5
    xdotool windowfocus --sync "$id"
    while [ $# -gt 0 ]; do
        case $1 in
        type) xdotool type --delay 20 "$2" ;;
        key) sleep 0.3; xdotool key "$2"; sleep 0.5 ;;
        esac
        shift 2
    done
}

# The frame the window manager put around a window: its ancestor that is a child of the root.
frame_of() {
    local w=$1 root parent
    root=$(xwininfo -root | awk '/Window id:/ {print $4; exit}')
    for _ in $(seq 20); do
        parent=$(xwininfo -id "$w" -tree | awk '/Parent window id:/ {print $4}')
        [ -n "$parent" ] || return 1
        [ "$((parent))" = "$((root))" ] && break
        w=$parent
    done
    echo "$w"
}

# Checks that the window $1 is a dialog of the game's window $2 (WM_TRANSIENT_FOR) and that the
# window manager stacks it above the game's (xwininfo lists the root's children topmost first).
expect_dialog_of() {
    local owner="" dialog_frame game_frame top=""
    for _ in $(seq 50); do
        owner=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | grep -o '0x[0-9a-f]*' || true)
        [ -n "$owner" ] && break
        sleep 0.1
    done
    [ -n "$owner" ] && [ "$((owner))" = "$(($2))" ] ||
        fail "the window $1 is no dialog of the game's window $2 (WM_TRANSIENT_FOR '${owner:-none}')"
    dialog_frame=$(frame_of "$1") || fail "the dialog has no frame"
    game_frame=$(frame_of "$2") || fail "the game's window has no frame"
    for _ in $(seq 50); do
        top=$(xwininfo -root -children | grep -oE "^ +0x[0-9a-f]+" | tr -d ' ' |
            grep -m1 -xE "$dialog_frame|$game_frame" || true)
        [ "$top" = "$dialog_frame" ] && return 0
        sleep 0.1
    done
    fail "the dialog $1 is stacked below the game's window $2"
}

expect_dialog_result() {
    expect_exit 0 10
    grep -qxF "$1" "$workdir/game.out" || fail "returned '$(cat "$workdir/game.out")', expected '$1'"
}

# Checks that the game said this line on stderr.
expect_said_on_stderr() {
    grep -qxF "$1" "$workdir/game.err" || fail "stderr lacks the line '$1'"
}

# Where the pointer is on the screen: "X Y".
pointer_location() { xdotool getmouselocation | sed 's/^x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/'; }

# Moves the pointer to a corner of the screen (outside the game window) and prints where it went.
pointer_after_leaving() {
    xdotool mousemove 3 3
    sleep 0.3
    pointer_location
}

# The outer rectangle of the window's frame on the screen, "X Y WIDTH HEIGHT" (the window itself
# where no window manager frames it).
frame_rectangle() {
    local frame
    frame=$(frame_of "$1") || fail "the window $1 has gone"
    window_rectangle "$frame"
}

# The window's own area on the screen, "X Y WIDTH HEIGHT".
window_rectangle() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}'
}

# Checks that the pointer is held within the window's frame, for a failure saying when: moved far
# beyond it to a place (as a tablet or a warp moves it), it is found inside; moved by a motion past
# each edge from the window's middle (as a mouse moves it), it stops on the frame's edge (or, with
# "on_frame", anywhere on that side of the frame, beyond the window's own area).
expect_pointer_held() {
    local id=$1 when=$2 x y w h cx cy cw ch px py dx dy axis low high
    read -r x y w h < <(frame_rectangle "$id")
    read -r cx cy cw ch < <(window_rectangle "$id")
    read -r px py < <(pointer_after_leaving)
    [ "$px" -ge "$x" ] && [ "$px" -lt $((x + w)) ] && [ "$py" -ge "$y" ] && [ "$py" -lt $((y + h)) ] ||
        fail "the pointer is not confined to the window $when: at $px $py, outside its frame $x $y $w $h"
    local left=$x right=$((x + w - 1)) top=$y bottom=$((y + h - 1))
    if [ "${3:-}" = on_frame ]; then
        left=$((cx - 1)) right=$((cx + cw)) top=$((cy - 1)) bottom=$((cy + ch))
    fi
    # Each motion, the coordinate it moves, and the range it must stop in.
    for motion in "-4000 0 x $x $left" "4000 0 x $right $((x + w - 1))" "0 -4000 y $y $top" \
        "0 4000 y $bottom $((y + h - 1))"; do
        read -r dx dy axis low high <<<"$motion"
        # From the window's middle, on the line it moves along.
        xdotool mousemove $((cx + cw / 2)) $((cy + ch / 2))
        sleep 0.2
        xdotool mousemove_relative -- "$dx" "$dy"
        sleep 0.3
        read -r px py < <(pointer_location)
        local at=$px
        [ "$axis" = y ] && at=$py
        [ "$at" -ge "$low" ] && [ "$at" -le "$high" ] ||
            fail "a motion of $dx $dy $when left the pointer at $px $py, not on the frame's edge ($axis $low..$high; frame $x $y $w $h, window $cx $cy $cw $ch)"
    done
}

# Clicks the button of the window manager's title bar that is the given one from the right (1 the
# close button, 2 the maximise button). jwm lays them out from the right end of its title bar,
# inside the frame's right border, each about as wide as the frame's top extent: the click is in
# the middle of the n-th such width, halfway down the title bar.
click_frame_button() {
    local id=$1 n=$2 x y w h right top px py
    read -r x y w h < <(frame_rectangle "$id")
    read -r _ right top _ < <(xprop -id "$id" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
    px=$((x + w - right - (2 * n - 1) * top / 2)) py=$((y + top / 2))
    xdotool mousemove "$px" "$py"
    sleep 0.3
    [ "$(pointer_location)" = "$px $py" ] ||
        fail "the pointer cannot reach the frame's button $n at $px $py: it stays at $(pointer_location)"
    xdotool click 1
}

# Checks that the window manager has maximised the window: both maximised states, the frame over
# the work area and the window over the frame but for its extents.
expect_maximised() {
    local id=$1 area_w area_h left right top bottom want
    for _ in $(seq 50); do xprop -id "$id" _NET_WM_STATE | grep -q MAXIMIZED_HORZ && break; sleep 0.1; done
    xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ &&
        xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT ||
        fail "the maximise button did not maximise the window: $(xprop -id "$id" _NET_WM_STATE)"
    read -r _ _ area_w area_h < <(xprop -root _NET_WORKAREA | tr -d ',' | awk '{print $3, $4, $5, $6}')
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
    want="$((area_w - left - right)) $((area_h - top - bottom))"
    for _ in $(seq 50); do [ "$(window_size "$id")" = "$want" ] && break; sleep 0.1; done
    [ "$(window_size "$id")" = "$want" ] || fail "the maximised window is $(window_size "$id"), not $want"
}
