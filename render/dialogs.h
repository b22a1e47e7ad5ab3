// dialogs.h -- the five sliding dialogs: slide step, dimming overlay and the dialog layer.
#pragma once

#include "core/game_state.h"

void stepDialogSlide(GameState& g);
void drawDimOverlay(const GameState& g);
void drawDialogLayer(GameState& g);
