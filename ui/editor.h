// editor.h -- the level editor: clear countdown, board painting and the palette.
#pragma once

#include "core/game_state.h"

// The editor block of the mouse phase, only while the editor set is active: the clear countdown,
// painting, the palette, then Ctrl+C and Ctrl+V when they were pressed in this frame.
void runEditor(GameState& g, bool copyPressed, bool pastePressed);
