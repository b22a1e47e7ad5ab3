// movement.h -- walking and pushing with the arrow keys, the score rules and the after-step checks.
#pragma once

#include "core/game_state.h"

// Phase 5, after the dialog slide: advances a running step, or starts one from the arrow keys.
void moveCharacter(GameState& g);
// After every completed step: the solved test, the dead-position test, the history snapshot.
void afterStep(GameState& g);
// Stops a running step at once: the character stands still and no box travels any more. Used
// whenever the whole board is replaced under a step (undo, redo, a restore, a level load):
// finishing that step would walk the character, and drop its box, from a cell of the old
// position onto whatever the new board holds there -- into a wall, or a box out of thin air.
void stopStep(GameState& g);
// True when a Box at (column, row) matches one of the dead-position patterns.
bool isDeadBox(const Board& board, int column, int row);
