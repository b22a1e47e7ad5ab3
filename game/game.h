// game.h -- the top of the program: start-up, the presentation start-up and the frame loop.
// Everything below (core, render, ui) is called from here and never calls back up.
#pragma once

#include "core/game_state.h"
#include "core/run.h"

// Fills the state with its start values, starts the platform and loads a random first level.
// The presentation (startPresentation) follows.
void startUp(GameState& g);
// Opens the window and the screen, loads every sound and picture, sets the frame-loop constants.
void startPresentation(GameState& g);
// Runs one whole frame (phases 1..10). A pending restart runs the presentation start-up first.
// Does nothing once the program has ended.
void runFrame(GameState& g);
// The real program's loop: the presentation, then frames until the program ends.
void runGame(GameState& g);
