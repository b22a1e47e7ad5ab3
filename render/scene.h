// scene.h -- the play scene: background, HUD, board, character, buttons, editor grid, gauge.
#pragma once

#include "core/game_state.h"

void drawScene(GameState& g);
