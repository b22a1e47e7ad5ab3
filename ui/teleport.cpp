// teleport.cpp -- click-to-move (being written).
#include "ui/teleport.h"

void runTeleport(GameState&) {}
