// ahead.h -- the pictures the player's next action may show for the first time, named to the
// platform every frame so that it can decode them before the frame that first draws them.
#pragma once

#include "core/game_state.h"

void namePicturesAhead(const GameState& g);
