// tooltips.h -- the labels shown under the toolbar and above the editor palette.
#pragma once

#include "core/game_state.h"

void drawTooltipLayer(const GameState& g);
