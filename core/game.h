// game.h -- start-up, the presentation start-up, the frame loop and the end of the program.
#pragma once

#include "core/game_state.h"

// Fills the state with its start values, starts the platform and loads a random first level.
// The presentation (startPresentation) follows.
void startUp(GameState& g);
// Opens the window and the screen, loads every sound and picture, sets the frame-loop constants.
void startPresentation(GameState& g);
// Runs one whole frame (phases 1..9). A pending restart runs the presentation start-up first.
// Does nothing once the program has ended.
void runFrame(GameState& g);
// The real program's loop: the presentation, then frames until the program ends.
void runGame(GameState& g);
// Shuts the platform down; the program has ended and no further frame runs.
void endProgram(GameState& g);
// Asks for the presentation and the frame loop to start again before the next frame, with the
// state kept (after a custom level was loaded). The rest of the current frame does not run.
void requestRestart(GameState& g);

// Plays a sound while sounds are switched on.
void playSoundIfOn(const GameState& g, int soundId);
