// assets.cpp -- the catalogue of pictures and sounds (being written).
#include "render/assets.h"

void loadAssets(GameState&) {}
void setProgramIcon() {}
