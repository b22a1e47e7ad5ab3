// movement.h -- walking and pushing with the arrow keys, the score rules and the after-step checks.
#pragma once

#include "core/game_state.h"

// Phase 5, after the dialog slide: advances a running step, or starts one from the arrow keys.
void moveCharacter(GameState& g);
// After every completed step: the solved test, the dead-position test, the history snapshot.
void afterStep(GameState& g);
// True when a Box at (column, row) matches one of the dead-position patterns.
bool isDeadBox(const Board& board, int column, int row);
