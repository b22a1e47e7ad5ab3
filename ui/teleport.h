// teleport.h -- click-to-move in the Quarvex set: the ghost, the move and the smoke effect.
#pragma once

#include "core/game_state.h"

void runTeleport(GameState& g);
