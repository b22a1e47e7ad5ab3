// scene.cpp -- the play scene (being written).
#include "render/scene.h"

#include "render/dialogs.h"

void drawScene(GameState& g) { drawDimOverlay(g); }
