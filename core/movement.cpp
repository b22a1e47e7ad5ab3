// movement.cpp -- walking and pushing (being written).
#include "core/movement.h"

void moveCharacter(GameState&) {}
void afterStep(GameState&) {}
bool isDeadBox(const Board&, int, int) { return false; }
