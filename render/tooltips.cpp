// tooltips.cpp -- toolbar and palette labels (being written).
#include "render/tooltips.h"

void drawTooltipLayer(const GameState&) {}
