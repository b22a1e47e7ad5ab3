#!/usr/bin/env bash
# sim_same_test.sh -- the simulator built for node plays as the Linux one: the same output of a
# script that reads the state after input of every kind, and the same screenshots, byte for byte,
# of every picture tools/screenshots/screenshots.sh makes (the levels, the editor, each dialog,
# the six languages).
#   sim_same_test.sh LINUX_SIM WEB_SIM_JS NODE
set -euo pipefail
linux_sim=$1
web_sim=$2
node=$3
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The web simulator as a program, for the scripts that take one.
mkdir -p "$work/bin"
cat >"$work/bin/web-sim" <<WRAPPER
#!/bin/sh
exec "$node" --no-experimental-fetch "$web_sim" "\$@"
WRAPPER
chmod +x "$work/bin/web-sim"

script=$work/state.txt
cat >"$script" <<'SCRIPT'
seed 9
start
frame 40
key escape down
frame 2
key escape up
frame 30
key right down
frame 20
key right up
key down down
frame 20
key down up
frame 10
get playerColumn
get playerRow
get score
get shownScore
get panelX
get dimLevel
mouse 520 640
button down
frame
button up
frame 30
get dialogState[2]
get dialogState[5]
set levelSet 3
load
clipboard set 0\n5\n1
frame 5
get levelSet
clipboard get
SCRIPT
failed=0
for sim in "$linux_sim" "$work/bin/web-sim"; do
  name=$(basename "$sim")
  mkdir -p "$work/$name"
  (cd "$work/$name" && "$sim" "$script" >out.txt 2>&1 || echo "exit $?" >>out.txt)
  bash "$repo/tools/screenshots/screenshots.sh" "$sim" "$work/$name/shots" >/dev/null
done
linux=$work/$(basename "$linux_sim")
web=$work/web-sim
if ! cmp -s "$linux/out.txt" "$web/out.txt"; then
  echo "sim_same: the script's output differs:"; diff "$linux/out.txt" "$web/out.txt" || true
  failed=1
fi
count=0
for shot in "$linux"/shots/*.png; do
  count=$((count + 1))
  if ! cmp -s "$shot" "$web/shots/$(basename "$shot")"; then
    echo "sim_same: $(basename "$shot") differs"
    failed=1
  fi
done
[ "$count" -gt 0 ] || { echo "sim_same: no screenshots were made"; exit 1; }
[ "$(ls "$web"/shots/*.png | wc -l)" -eq "$count" ] || { echo "sim_same: not the same pictures made"; failed=1; }
[ "$failed" = 0 ] && echo "sim_same: the script's output and $count screenshots are the same on Linux and under node"
exit "$failed"
