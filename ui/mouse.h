// mouse.h -- the mouse phase: every hit region in its fixed order, and the dialog keys.
#pragma once

#include "core/game_state.h"

void handleMouse(GameState& g);
