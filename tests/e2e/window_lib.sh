# window_lib.sh -- shared steps of the real-window tests: a private X display, starting the game,
# finding its window, real pointer and key input, a close request and waiting for the exit.
# Sourced by window_test.sh; needs Xvfb, xdotool and xwininfo.

workdir=$(mktemp -d)
display_pid=""
game_pid=""

cleanup() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill -KILL "$game_pid" 2>/dev/null || true; fi
    if [ -n "$display_pid" ]; then kill "$display_pid" 2>/dev/null || true; wait "$display_pid" 2>/dev/null || true; fi
    rm -rf "$workdir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for f in "$workdir"/game.out "$workdir"/game.err; do
        [ -s "$f" ] && { echo "--- $(basename "$f"):" >&2; tail -n 20 "$f" >&2; }
    done
    exit 1
}

# Starts Xvfb on a display number of its own choosing and exports DISPLAY.
start_display() {
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.err" &
    display_pid=$!
    for _ in $(seq 100); do
        [ -s "$workdir/display" ] && break
        kill -0 "$display_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$workdir/xvfb.err")"
        sleep 0.1
    done
    [ -s "$workdir/display" ] || fail "Xvfb gave no display number"
    export DISPLAY=":$(head -n1 "$workdir/display")"
}

# Starts the game in the background with the given environment assignments.
start_game() {
    env "$@" "$QUARVEX" >"$workdir/game.out" 2>"$workdir/game.err" &
    game_pid=$!
}

# Prints the id of the game's window once it is shown (or merely exists, with "any").
find_window() {
    local visible=--onlyvisible
    [ "${1:-}" = any ] && visible=""
    local id
    id=$(timeout 20 xdotool search --sync $visible --name "Quarvex" | head -n1) || true
    [ -n "$id" ] || fail "no window named Quarvex appeared"
    echo "$id"
}

window_size() {  # prints "WIDTH HEIGHT" of the client area
    xwininfo -id "$1" | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w, h}'
}

close_window() { "$CLOSER" "$1" || fail "the close request could not be sent"; }

# Presses the left button at pixel (x, y) of the window and holds it for a few frames.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.25
    xdotool mouseup 1
}

press_key() {
    xdotool keydown "$1"
    sleep 0.25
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
