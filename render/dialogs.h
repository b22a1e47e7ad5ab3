// dialogs.h -- the five sliding dialogs: the dimming overlay and the dialog layer. Their slide is
// stepDialogSlide (core/animation.h).
#pragma once

#include "core/game_state.h"

void drawDimOverlay(const GameState& g);
// The dialog layer keeps the language it starts with (a flag clicked in it shows from the next
// frame on), and comes in two parts around the flag row's input step: the five dialogs up to the
// level selection's flags, then the rest of the level selection (nothing while it is Closed).
void drawDialogLayer(const GameState& g, int language);
void drawLevelSelectControls(const GameState& g, int language);
