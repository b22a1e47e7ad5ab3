// mouse.h -- the mouse phase: every hit region in its fixed order, and the dialog keys.
#pragma once

#include "core/game_state.h"

// This frame's mouse snapshot: the pointer position into mouseX and mouseY.
void readMouse(GameState& g);
// Every hit region in its order, after readMouse. A confirmed quit ends the program and a loaded
// custom level asks for a restart; either leaves the rest of the frame undone.
void handleMouse(GameState& g);
