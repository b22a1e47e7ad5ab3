// settings.h -- movement speed and colour theme.
#pragma once

#include "core/game_state.h"

void applySpeed(GameState& g);
void applyColourTheme(GameState& g);
