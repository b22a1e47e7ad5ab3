// scene.h -- the play scene: background, HUD, board, character, buttons, editor grid, gauge.
#pragma once

#include "core/game_state.h"

// Reads the state only; the animations it shows are advanced by core/animation.h.
void drawScene(const GameState& g);

// Tells the platform the colour of the frame around the scene, which the bars beside the
// picture take in fullscreen.
void showFrameColour(const GameState& g);
