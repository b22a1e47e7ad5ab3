#!/usr/bin/env bash
# screenshots.sh -- pictures of the game from the simulator: a level of each set, every dialog,
# and the level selection in all six languages. Usage: screenshots.sh SIM OUT_DIR
set -euo pipefail
sim=$1
out=$2
mkdir -p "$out"

# A level: the greeting dialog dismissed, a few steps walked so the board has faded in.
level() {  # set number name
  "$sim" <<SCRIPT
seed 3
start
set levelSet $1
set levelNumber $2
set enteredFromLevelSelect 0
load
set dialogState[5] 0
set panelX 1033
mouse 600 300
frame 90
screenshot $out/$3.png
SCRIPT
}
level 1 1 level-classic-1
level 1 57 level-classic-57
level 2 12 level-quarvex-12
level 2 88 level-quarvex-88

# The editor with a small design painted through the palette.
"$sim" <<SCRIPT
seed 3
start
set levelSet 3
load
set dialogState[5] 0
set panelX 1033
mouse 250 635
button down
frame
button up
mouse 260 170
button down
frame
mouse 310 170
frame
mouse 360 170
frame
mouse 410 170
frame
button up
mouse 331 635
button down
frame
button up
mouse 310 270
button down
frame
button up
mouse 411 635
button down
frame
button up
mouse 410 320
button down
frame
button up
mouse 92 620
frame 60
screenshot $out/editor.png
SCRIPT

# Each dialog at rest over a level.
dialog() {  # id name
  "$sim" <<SCRIPT
seed 5
start
set levelSet 2
set levelNumber 30
load
set dialogState[5] 0
set score 15230
frame 80
set dialogState[$1] 1
frame 80
screenshot $out/$2.png
SCRIPT
}
dialog 1 dialog-unsolvable
dialog 2 dialog-quit
dialog 3 dialog-complete
dialog 4 dialog-settings
dialog 5 dialog-level-select

# The level selection in every language.
names=(cs en es fr ru pt)
for l in 1 2 3 4 5 6; do
  "$sim" <<SCRIPT
seed 9
start
set languageFlags[1] 0
set languageFlags[$l] 1
mouse 600 100
frame 90
screenshot $out/level-select-${names[$((l - 1))]}.png
SCRIPT
done
