// dialogs.cpp -- the sliding dialogs (being written).
#include "render/dialogs.h"

void stepDialogSlide(GameState&) {}
void drawDimOverlay(const GameState&) {}
void drawDialogLayer(GameState&) {}
