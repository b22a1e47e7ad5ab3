// run.h -- the end of the program and the restart of the presentation, asked for by the rules
// and the mouse phase and carried out by the frame loop (game/game.cpp).
#pragma once

#include "core/game_state.h"

// Shuts the platform down; the program has ended and no further frame runs.
void endProgram(GameState& g);
// Asks for the presentation and the frame loop to start again before the next frame, with the
// state kept (after a custom level was loaded). The rest of the current frame does not run.
void requestRestart(GameState& g);
