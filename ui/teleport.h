// teleport.h -- click-to-move in the Quarvex set: the move, its cost and the smoke effect.
#pragma once

#include "core/game_state.h"

// After the mouse phase, in the Quarvex set: the ghost's pulse, the move by a click on a free cell,
// and the smoke's next picture. The ghost and the smoke are drawn by render/pointer_marks.h.
void runTeleport(GameState& g);
// After the smoke is drawn: its last picture fades out, and the effect ends.
void fadeSmoke(GameState& g);
