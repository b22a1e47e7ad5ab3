// dialogs.h -- the five sliding dialogs: the dimming overlay and the dialog layer. Their slide is
// stepDialogSlide (core/animation.h).
#pragma once

#include "core/game_state.h"

void drawDimOverlay(const GameState& g);
void drawDialogLayer(const GameState& g);
