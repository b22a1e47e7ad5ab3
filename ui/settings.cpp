// settings.cpp -- speed and colour theme (being written).
#include "ui/settings.h"

void applySpeed(GameState&) {}
void applyColourTheme(GameState&) {}
