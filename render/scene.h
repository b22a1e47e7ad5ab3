// scene.h -- the play scene: background, HUD, board, character, buttons, editor grid, gauge.
#pragma once

#include "core/game_state.h"

// Reads the state only; the animations it shows are advanced by core/animation.h.
void drawScene(const GameState& g);
