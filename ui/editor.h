// editor.h -- the level editor: clear countdown, board painting and the palette.
#pragma once

#include "core/game_state.h"

// The editor block of the mouse phase, only while the editor set is active.
void runEditor(GameState& g);
