// assets.h -- the catalogue of pictures and sounds, loaded in a fixed order with derived sprites.
#pragma once

#include "core/game_state.h"

// Loads the 18 sounds with their volumes, then the 387 pictures and the derived sprites.
void loadAssets();
// Sets the program's icon on the window.
void setProgramIcon();
